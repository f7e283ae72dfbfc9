// The help topics of CREWDESK's commands and dialogs, handed to the layer so that its help window
// can name the command or dialog a context belongs to.
#pragma once

// Lists the topics with their help contexts.
void RegisterAdminHelpTopics();
