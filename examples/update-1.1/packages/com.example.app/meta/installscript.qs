// Installs the application's files, then registers its desktop entry and icon.
function Component()
{
}

Component.prototype.createOperations = function()
{
    component.createOperations();
    component.addOperation("InstallIcons", "@TargetDir@/share/icons", "example");
    component.addOperation("CreateDesktopEntry", "example-notes.desktop",
        "Type=Application\nName=Example Notes\nExec=\"@TargetDir@/bin/example-notes\"\n"
        + "Icon=example-notes\nTerminal=true\nCategories=Utility;");
}
