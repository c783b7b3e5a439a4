// The reference for listing an installation: a bare console Qt program that reads a record of
// installed components (components.xml) in one QXmlStreamReader pass and prints how many packages
// it holds. Exits 1 when the file cannot be read or is not well-formed.
#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: xmlpassbench <components.xml>\n");
        return 1;
    }
    QFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QXmlStreamReader reader(&file);
    int packages = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("Package"))
            ++packages;
    }
    if (reader.hasError())
        return 1;
    std::printf("%d\n", packages);
    return 0;
}
