// Results and records of the volume elements: the point printout behind the kind's banner,
// the point stresses in absolute axes, the element's share of the stress recovery at the
// nodes and of the error estimate, typed point values, the restart record and the
// hourglass set-up.

#include "elements/solid/ElemSolide.h"

#include <iostream>
#include <ostream>
#include <string>

#include "enums/Enum_variable_metrique.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"

void ElemSolide::Declare_liste_t()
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

void ElemSolide::AfficheVarDual_genre(std::ostream& sort, Tableau<std::string>& tab, const solide::TextesGenre& k)
{
  const std::string etoiles(k.etoiles, '*');
  sort << "\n" << etoiles << "\n Element " << k.nom << k.texte_dual << nombre->nbi << k.texte_dual_fin << "\n"
       << etoiles;
  const int cas = Cas_sortie();
  if (cas != 0) VarDualSort(sort, tab, nombre->nbi, cas);
}

void ElemSolide::ContraintesAbsolues(Tableau<Vecteur>& tabSig)
{
  // The full list of the computations at t is declared (it holds the one of the absolute
  // stresses), so that the residual at t still finds its own quantities afterwards.
  const bool premier = unefois->CalResPrem_t == 0;
  Declare_liste_t();
  ContraintesEnAbsolues(premier, lesPtIntegMecaInterne.TabSigHH_t(), tabSig);
}

Element::Er_ResRaid ElemSolide::ContrainteAuNoeud_ResRaid()
{
  Declare_liste_t();
  solide::DonnComSolide& d = doCoMemb();
  SigmaAuNoeud_ResRaid(nombre->nbne, d.elemGeom->TaPhi(), d.elemGeom->TaWi(), d.resErr, d.raidErr,
                       d.elemGeomEr->TaPhi(), d.elemGeomEr->TaWi());
  return Er_ResRaid(&d.resErr, &d.raidErr);
}

Element::Er_ResRaid ElemSolide::ErreurAuNoeud_ResRaid()
{
  Declare_liste_t();
  solide::DonnComSolide& d = doCoMemb();
  Cal_ErrAuxNoeuds(nombre->nbne, d.elemGeom->TaPhi(), d.elemGeom->TaWi(), d.resErr);
  return Er_ResRaid(&d.resErr, &d.raidErr);
}

void ElemSolide::ErreurElement(int type, double& errElemRelative, double& numerateur, double& denominateur)
{
  Declare_liste_t();
  solide::DonnComSolide& d = doCoMemb();
  Cal_ErrElem(type, errElemRelative, numerateur, denominateur, nombre->nbne, d.elemGeom->TaPhi(),
              d.elemGeom->TaWi(), d.elemGeomEr->TaPhi(), d.elemGeomEr->TaWi());
}

void ElemSolide::ValTensorielle_a_diff_temps(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& enu, int iteg)
{
  const int cas = Cas_sortie();
  Verifie_sortie(cas, "ValTensorielle_a_diff_temps");
  Valeurs_Tensorielles(absolue, temps, enu, iteg, cas);
}

void ElemSolide::Ecriture_base_info(std::ostream& sort, int cas)
{
  ElemMeca::Ecriture_bas_inf(sort, cas);
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type d'écriture !\n"
                                     << famille->classe << "::Ecriture_base_info(ostream& sort,const int cas)"
                                     << " cas= " << cas << "\n");
  lesPtIntegMecaInterne.Ecriture_base_info(sort, cas);
}

void ElemSolide::Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas)
{
  ElemMeca::Lecture_bas_inf(ent, tabMaillageNoeud, cas);
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type de lecture !\n"
                                     << famille->classe << "::Lecture_base_info(istream& ent,const "
                                     << "Tableau<Noeud  *> * tabMaillageNoeud,const int cas)" << " cas= " << cas
                                     << "\n");
  if (cas == 1) ConstTabDdl();
  lesPtIntegMecaInterne.Lecture_base_info(ent, cas);
}

Element* ElemSolide::Complet_Hourglass(LoiAbstraiteGeneral* loi, const BlocGen& bloc)
{
  // A kind without a hourglass reference element always ends with the control off.
  if (doCoMemb().elemGeomHourglass == nullptr) {
    type_stabHourglass = STABHOURGLASS_NON_DEFINIE;
    return this;
  }
  const std::string variante = (id_interpol == QUADRATIQUE || id_interpol == QUADRACOMPL)
                                    ? famille->hourglass_quadratique
                                    : famille->hourglass_lineaire;
  Init_hourglass_comp(*doCoMemb().elemGeomHourglass, variante, loi, bloc);
  return this;
}
