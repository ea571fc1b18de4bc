// The rounding of a document's total to whole crowns, which the document editors share.
#pragma once

class kwZaokrouhleni {
public:
    // True when the sum is a whole number of crowns within half a haléř: a sum of
    // two-decimal amounts that binary fractions put a hair beside a whole number
    // (0.10 + 2.70 + 0.20) is whole.
    static bool isCelaCastka(double soucet);
    // What raises the sum to the next whole crown (10.56 gives 0.44, -10.40 gives 0.40);
    // 0 for a whole sum.
    static double doplnek(double soucet);
};
