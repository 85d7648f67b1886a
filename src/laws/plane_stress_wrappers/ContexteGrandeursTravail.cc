/*
 * Holds one pending call; Prendre activates it once, and a repeat without Garder deactivates it.
 */
#include "laws/plane_stress_wrappers/ContexteGrandeursTravail.h"

void ContexteGrandeursTravail::Garder(const Appel& a)
{
  appel_garde = a;
  garde = true;
}

void ContexteGrandeursTravail::Prendre()
{
  actif = garde;
  if (garde)
    appel_actif = appel_garde;
  garde = false;
}
