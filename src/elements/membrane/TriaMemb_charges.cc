// Unidirectional pressure on the face of the triangles, through the family's common load
// preparation (ElemMemb2D_charges.cc).

#include "elements/membrane/TriaMemb.h"
#include "geometry/Vecteur.h"

const Vecteur& TriaMemb::SM_charge_presUniDir_E_t(const Coordonnee& presUniDir, Fonction_nD* pt_fonct, int,
                                                  const ParaAlgoControle& pa)
{
  // The face number is unnamed and has no effect; false asks the common routine for the load at t.
  return SM_charge_presUniDir_E(presUniDir, pt_fonct, false, pa);
}

const Vecteur& TriaMemb::SM_charge_presUniDir_E_tdt(const Coordonnee& presUniDir, Fonction_nD* pt_fonct, int,
                                                    const ParaAlgoControle& pa)
{
  // Same routine as the version at t, with true selecting t+dt.
  return SM_charge_presUniDir_E(presUniDir, pt_fonct, true, pa);
}

Element::ResRaid TriaMemb::SMR_charge_presUniDir_I(const Coordonnee& presUniDir, Fonction_nD* pt_fonct, int,
                                                   const ParaAlgoControle& pa)
{
  // Returns residual and stiffness together; this call takes no time flag, unlike the two above.
  return SMR_charge_presUniDir_I_2D(presUniDir, pt_fonct, pa);
}
