// The one place that tells the page factory which page each screen shows.
#pragma once

class TPageFactory;

void RegisterPageMakers(TPageFactory& factory);
