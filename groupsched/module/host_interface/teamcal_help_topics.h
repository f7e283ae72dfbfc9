// The help topics of TEAMCAL's help file, handed to the layer so that its help window can name
// the dialog or command a context belongs to.
#pragma once

// Lists the module's dialogs and commands with their help contexts.
void RegisterTeamcalHelpTopics();
