#ifndef OMBRIX_TRANSLATIONRESOURCES_H
#define OMBRIX_TRANSLATIONRESOURCES_H

// The compiled translations under ":/translations" ("obx_<language>.qm" and "qt_<language>.qm").
// They live in a static library, whose resource the linker drops unless something registers it.
namespace TranslationResources {

// Registers the resource; calling it again does no harm. Never fails.
void registerResource();

} // namespace TranslationResources

#endif // OMBRIX_TRANSLATIONRESOURCES_H
