function Component()
{
    component.setValue("ScriptSawName", component.name);
}

Component.prototype.retranslateUi = function()
{
    component.setValue("Greeting", qsTr("Hello"));
}

Component.prototype.isDefault = function()
{
    return "yes";
}
