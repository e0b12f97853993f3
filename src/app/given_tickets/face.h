#pragma once
// The given tickets' face: the ticket files the program is started with, or handed while it runs.
#include "app/given_tickets/inline_code_given_tickets.h"
