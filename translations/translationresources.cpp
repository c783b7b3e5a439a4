#include "translationresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function in the global namespace, so it is called from there.
static void initTranslationResource()
{
    Q_INIT_RESOURCE(translations);
}

namespace TranslationResources {

void registerResource()
{
    initTranslationResource();
}

} // namespace TranslationResources
