// Scalar results of the mechanical element: the names it offers and their values at a
// point, computed by ResultatsPtiMeca from the element's own members.

#include "containers/List_io.h"
#include "elements/ElemMeca.h"
#include "elements/ResultatsPtiMeca.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Enum_geom.h"
#include "frame/ParaGlob.h"

// Answers scalar-result requests for an element by handing them to ResultatsPtiMeca, which does
// the computing. The value methods fill a temporary Etat with the element's pointers and flags,
// and the results come back through a table; the overload that returns a table only wraps the one
// that fills the caller's. The two kinds of across-plane reading, stress and strain, ask the law
// with the saved state of one integration point, numbered from 1. The tensor results of the
// element rely on those readings too.
List_io<Ddl_enum_etendu> ElemMeca::Les_type_de_ddl_internes(bool) const
{
  const std::string nom_loi = (loiComp != nullptr) ? loiComp->Nom_comport() : std::string();
  return ResultatsPtiMeca::Liste_ddl_internes(Dim_sig_eps(), dilatation != 0, erreur_sig != nullptr, nom_loi,
                                              ParaGlob::Dimension(), Type_geom_generique(Id_geometrie()));
}

Tableau<double> ElemMeca::Valeur_multi(bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu, int iteg,
                                       int cas)
{
  Tableau<double> valeurs;
  Valeur_multi(absolue, temps, enu, iteg, cas, valeurs);
  return valeurs;
}

// The result is 0 when there is no law, when i falls outside 1..Taille and when the law holds no
// such stress, so a caller cannot tell these cases from a true zero stress.
double ElemMeca::Sig33_pti(int i) const
{
  double s33 = 0.;
  if (loiComp == nullptr || i < 1 || i > tab_save_loi.Taille()) return 0.;
  return loiComp->Contrainte_hors_plan(tab_save_loi(i), s33) ? s33 : 0.;
}

// Unlike the stress reading, the returned flag separates "no strain across the plane" from a
// strain of 0. e33 is cleared first, so a caller may ignore the flag and still use the value.
bool ElemMeca::Eps33_pti(int i, double& e33) const
{
  e33 = 0.;
  if (deformation == nullptr || i < 1 || i > tab_save_loi.Taille()) return false;
  return ResultatsPtiMeca::Eps33_mesure(loiComp, tab_save_loi(i), deformation->Type_de_deformation(), e33);
}

// Takes the measure from the caller, so it needs no strain computer and does not test for one.
bool ElemMeca::Eps33_pti(int i, double& e33, MesureHorsPlan::Mesure m) const
{
  e33 = 0.;
  if (i < 1 || i > tab_save_loi.Taille()) return false;
  return ResultatsPtiMeca::Eps33_mesure(loiComp, tab_save_loi(i), m, e33);
}

void ElemMeca::Valeur_multi(bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu, int iteg, int cas,
                            Tableau<double>& valeurs)
{
  // The Etat only borrows: its addresses point into this element, so it must not outlive the call.
  ResultatsPtiMeca::Etat e;
  e.lesPtIntegMeca = lesPtIntegMeca;
  e.deformation = deformation;
  e.metrique = metrique;
  e.tab_energ = &tab_energ;
  e.tab_energ_t = &tab_energ_t;
  e.tab_save_loi = &tab_save_loi;
  e.loiComp = loiComp;
  e.erreur_sig = erreur_sig;
  e.erreur_sig_relative = erreur_sig_relative;
  e.dilatation = dilatation != 0;
  e.num_elt = Num_elt_const();
  e.premier_noeud = (tab_noeud.Taille() > 0) ? tab_noeud(1) : nullptr;
  ResultatsPtiMeca::Valeur_multi(e, absolue, temps, enu, iteg, cas, valeurs);
}

Tableau<double> ElemMeca::Valeur_multi_interpoler_ou_calculer(bool absolue, Enum_dure temps,
                                                              const List_io<Ddl_enum_etendu>& enu, Deformation& def,
                                                              const Met_abstraite::Impli* impli,
                                                              const Met_abstraite::Expli_t_tdt* expli_tdt,
                                                              const Met_abstraite::Expli* expli)
{
  // Only the element number and first node are filled in here, because the strain computer and the
  // metric come from the caller instead of from the element's members.
  ResultatsPtiMeca::Etat e;
  e.num_elt = Num_elt_const();
  e.premier_noeud = (tab_noeud.Taille() > 0) ? tab_noeud(1) : nullptr;
  return ResultatsPtiMeca::Valeur_multi_interpoler_ou_calculer(e, absolue, temps, enu, def, impli, expli_tdt, expli);
}

void ElemMeca::Valeur_multi_interpoler_ou_calculer(bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu,
                                                   Deformation& def, const Met_abstraite::Impli* impli,
                                                   const Met_abstraite::Expli_t_tdt* expli_tdt,
                                                   const Met_abstraite::Expli* expli, Tableau<double>& tab_ret)
{
  ResultatsPtiMeca::Etat e;
  e.num_elt = Num_elt_const();
  e.premier_noeud = (tab_noeud.Taille() > 0) ? tab_noeud(1) : nullptr;
  ResultatsPtiMeca::Valeur_multi_interpoler_ou_calculer(e, absolue, temps, enu, def, impli, expli_tdt, expli, tab_ret);
}
