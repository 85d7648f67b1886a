// The guarded call of a law at an integration point, shared by the element loops.
#pragma once

#include "elements/ElemMeca.h"
#include "frame/Sortie.h"
#include "kinematics/ErrMetriqueSinguliere.h"
#include "laws/framework/Loi_comp_abstraite.h"

template <class Appel, class Avant>
void ElemMeca::Loi_gardee(int i, Appel&& appel, Avant&& avant) const
{
  try
  {
    appel();
  }
  catch (ErrNonConvergence_loiDeComportement& erreur)
  {
    avant();
    Signale_erreur_loi(i, false);
    throw ErrNonConvergence_loiDeComportement(erreur.cas);
  }
  catch (ErrMetriqueSinguliere&)
  {
    avant();
    Signale_metrique_singuliere(i);
  }
  catch (...)
  {
    avant();
    RelanceSiSortie();
    Signale_erreur_loi(i, true);
    throw Err_inconnue_ElemMeca();
  }
}
