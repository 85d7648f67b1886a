// Results and records of the pentahedra: the point printout behind the kind's banner,
// the point stresses in absolute axes, the element's share of the stress recovery at the
// nodes and of the error estimate, typed point values, the restart record and the
// hourglass set-up.

#include <iostream>
#include <ostream>
#include <string>

#include "elements/solid/PentaMemb.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"

void PentaMemb::Declare_liste_t()
{
  if (unefois->CalResPrem_t != 0) return;
  Tableau<Enum_variable_metrique> tab(9);
  tab(1) = igiB_0;
  tab(2) = igiB_t;
  tab(3) = igijBB_0;
  tab(4) = igijBB_t;
  tab(5) = igijHH_t;
  tab(6) = id_giB_t;
  tab(7) = id_gijBB_t;
  tab(8) = igradVBB_t;
  tab(9) = iVt;
  doCoMemb().met.PlusInitVariables(tab);
  unefois->CalResPrem_t = 1;
}

void PentaMemb::AfficheVarDual_genre(std::ostream& sort, Tableau<std::string>& tab, const char* nom, const char* texte,
                                     int nb_etoiles)
{
  const std::string etoiles(nb_etoiles, '*');
  sort << "\n" << etoiles << "\n Element " << nom << texte << nombre->nbi << " pt d'integration) " << "\n" << etoiles;
  const int cas = Cas_sortie();
  if (cas != 0) VarDualSort(sort, tab, nombre->nbi, cas);
}

void PentaMemb::ContraintesAbsolues(Tableau<Vecteur>& tabSig)
{
  // The full list of the computations at t is declared (it holds the one of the absolute
  // stresses), so that the residual at t still finds its own quantities afterwards.
  const bool premier = unefois->CalResPrem_t == 0;
  Declare_liste_t();
  ContraintesEnAbsolues(premier, lesPtIntegMecaInterne.TabSigHH_t(), tabSig);
}

Element::Er_ResRaid PentaMemb::ContrainteAuNoeud_ResRaid()
{
  Declare_liste_t();
  DonnComPenta& d = doCoMemb();
  SigmaAuNoeud_ResRaid(nombre->nbne, d.elemGeom->TaPhi(), d.elemGeom->TaWi(), d.resErr, d.raidErr,
                       d.elemGeomEr->TaPhi(), d.elemGeomEr->TaWi());
  return Er_ResRaid(&d.resErr, &d.raidErr);
}

Element::Er_ResRaid PentaMemb::ErreurAuNoeud_ResRaid()
{
  Declare_liste_t();
  DonnComPenta& d = doCoMemb();
  Cal_ErrAuxNoeuds(nombre->nbne, d.elemGeom->TaPhi(), d.elemGeom->TaWi(), d.resErr);
  return Er_ResRaid(&d.resErr, &d.raidErr);
}

void PentaMemb::ErreurElement(int type, double& errElemRelative, double& numerateur, double& denominateur)
{
  Declare_liste_t();
  DonnComPenta& d = doCoMemb();
  Cal_ErrElem(type, errElemRelative, numerateur, denominateur, nombre->nbne, d.elemGeom->TaPhi(),
              d.elemGeom->TaWi(), d.elemGeomEr->TaPhi(), d.elemGeomEr->TaWi());
}

void PentaMemb::ValTensorielle_a_diff_temps(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& enu, int iteg)
{
  const int cas = Cas_sortie();
  if (cas == 0) {
    std::cout << "\n warning: les grandeurs ne sont pas calculees : il faudrait au moins un pas de calcul"
              << " pour inialiser les conteneurs des tenseurs  resultats ";
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n cas non prévu, unefois->dualSortPenta= " << unefois->dualSortPenta
                << " unefois->CalimpPrem= " << unefois->CalimpPrem
                << "\n PentaMemb::ValTensorielle_a_diff_temps(Enum_dure enu_t...";
    Sortie(1);
  }
  Valeurs_Tensorielles(absolue, temps, enu, iteg, cas);
}

void PentaMemb::Ecriture_base_info(std::ostream& sort, int cas)
{
  ElemMeca::Ecriture_bas_inf(sort, cas);
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type d'écriture !\n"
                                     << "PentaMemb::Ecriture_base_info(ostream& sort,const int cas)" << " cas= " << cas
                                     << "\n");
  lesPtIntegMecaInterne.Ecriture_base_info(sort, cas);
}

void PentaMemb::Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas)
{
  ElemMeca::Lecture_bas_inf(ent, tabMaillageNoeud, cas);
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type de lecture !\n"
                                     << "PentaMemb::Lecture_base_info(istream& ent,const "
                                     << "Tableau<Noeud  *> * tabMaillageNoeud,const int cas)" << " cas= " << cas
                                     << "\n");
  if (cas == 1) ConstTabDdl();
  lesPtIntegMecaInterne.Lecture_base_info(ent, cas);
}

Element* PentaMemb::Complet_Hourglass(LoiAbstraiteGeneral* loi, const BlocGen& bloc)
{
  // A kind without a hourglass reference element always ends with the control off.
  if (doCoMemb().elemGeomHourglass == nullptr) {
    type_stabHourglass = STABHOURGLASS_NON_DEFINIE;
    return this;
  }
  // The linear wedges are stabilised by the 6-point kind, not by the 2-point PentaL,
  // which would be the host's own kind for a PentaL.
  const std::string variante = (id_interpol == QUADRATIQUE || id_interpol == QUADRACOMPL) ? "_cm9pti" : "_cm6pti";
  Init_hourglass_comp(*doCoMemb().elemGeomHourglass, variante, loi, bloc);
  return this;
}
