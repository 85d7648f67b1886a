// External loads of the SFE shells (volume, surface, pressure, unidirectional pressure,
// line, follower line, hydrostatic, hydrodynamic).

#include <iostream>

#include "elements/sfe/SfeMembT.h"
#include "frame/Verif.h"

namespace {
[[noreturn]] void Non_disponible(const char* nom)
{
  KV_ARRET("\n chargement non encore disponible pour les elements SFE: " << nom << std::endl);
}
}  // namespace

Vecteur SfeMembT::SM_charge_surfacique_E_t(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{ Non_disponible("SM_charge_surfacique_E_t"); }
Vecteur SfeMembT::SM_charge_surfacique_E_tdt(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{ Non_disponible("SM_charge_surfacique_E_tdt"); }
Element::ResRaid SfeMembT::SMR_charge_surfacique_I(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{ Non_disponible("SMR_charge_surfacique_I"); }
Vecteur SfeMembT::SM_charge_pression_E_t(double, Fonction_nD*, int, const ParaAlgoControle&)
{ Non_disponible("SM_charge_pression_E_t"); }
Vecteur SfeMembT::SM_charge_pression_E_tdt(double, Fonction_nD*, int, const ParaAlgoControle&)
{ Non_disponible("SM_charge_pression_E_tdt"); }
Element::ResRaid SfeMembT::SMR_charge_pression_I(double, Fonction_nD*, int, const ParaAlgoControle&)
{ Non_disponible("SMR_charge_pression_I"); }
Vecteur SfeMembT::SM_charge_presUniDir_E_t(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{ Non_disponible("SM_charge_presUniDir_E_t"); }
Vecteur SfeMembT::SM_charge_presUniDir_E_tdt(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{ Non_disponible("SM_charge_presUniDir_E_tdt"); }
Element::ResRaid SfeMembT::SMR_charge_presUniDir_I(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{ Non_disponible("SMR_charge_presUniDir_I"); }
Vecteur SfeMembT::SM_charge_lineique_E_t(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{ Non_disponible("SM_charge_lineique_E_t"); }
Vecteur SfeMembT::SM_charge_lineique_E_tdt(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{ Non_disponible("SM_charge_lineique_E_tdt"); }
Element::ResRaid SfeMembT::SMR_charge_lineique_I(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{ Non_disponible("SMR_charge_lineique_I"); }
Vecteur SfeMembT::SM_charge_lineique_Suiv_E_t(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{ Non_disponible("SM_charge_lineique_Suiv_E_t"); }
Vecteur SfeMembT::SM_charge_lineique_Suiv_E_tdt(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{ Non_disponible("SM_charge_lineique_Suiv_E_tdt"); }
Element::ResRaid SfeMembT::SMR_charge_lineique_Suiv_I(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{ Non_disponible("SMR_charge_lineique_Suiv_I"); }
Vecteur SfeMembT::SM_charge_volumique_E_t(const Coordonnee&, Fonction_nD*, const ParaAlgoControle&, bool)
{ Non_disponible("SM_charge_volumique_E_t"); }
Vecteur SfeMembT::SM_charge_volumique_E_tdt(const Coordonnee&, Fonction_nD*, const ParaAlgoControle&, bool)
{ Non_disponible("SM_charge_volumique_E_tdt"); }
Element::ResRaid SfeMembT::SMR_charge_volumique_I(const Coordonnee&, Fonction_nD*, const ParaAlgoControle&, bool)
{ Non_disponible("SMR_charge_volumique_I"); }
Vecteur SfeMembT::SM_charge_hydrostatique_E_t(const Coordonnee&, double, int, const Coordonnee&,
                                              const ParaAlgoControle&, bool)
{ Non_disponible("SM_charge_hydrostatique_E_t"); }
Vecteur SfeMembT::SM_charge_hydrostatique_E_tdt(const Coordonnee&, double, int, const Coordonnee&,
                                                const ParaAlgoControle&, bool)
{ Non_disponible("SM_charge_hydrostatique_E_tdt"); }
Element::ResRaid SfeMembT::SMR_charge_hydrostatique_I(const Coordonnee&, double, int, const Coordonnee&,
                                                      const ParaAlgoControle&, bool)
{ Non_disponible("SMR_charge_hydrostatique_I"); }
Vecteur SfeMembT::SM_charge_hydrodynamique_E_t(Courbe1D*, const double&, Courbe1D*, int, const double&, Courbe1D*,
                                               const ParaAlgoControle&)
{ Non_disponible("SM_charge_hydrodynamique_E_t"); }
Vecteur SfeMembT::SM_charge_hydrodynamique_E_tdt(Courbe1D*, const double&, Courbe1D*, int, const double&, Courbe1D*,
                                                 const ParaAlgoControle&)
{ Non_disponible("SM_charge_hydrodynamique_E_tdt"); }
Element::ResRaid SfeMembT::SMR_charge_hydrodynamique_I(Courbe1D*, const double&, Courbe1D*, int, const double&,
                                                       Courbe1D*, const ParaAlgoControle&)
{ Non_disponible("SMR_charge_hydrodynamique_I"); }
