// Results of the tetrahedra at the end of a calculation: the point printout behind the
// kind's banner, the point stresses in absolute axes, and the element's share of the
// stress recovery at the nodes and of the error estimate.

#include "elements/solid/TetraMemb.h"

#include <ostream>
#include <string>

#include "enums/Enum_variable_metrique.h"

void TetraMemb::Declare_liste_t()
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

void TetraMemb::AfficheVarDual_genre(std::ostream& sort, Tableau<std::string>& tab, const char* nom, const char* texte,
                                    const char* fin)
{
  const std::string etoiles(66, '*');
  sort << "\n" << etoiles << "\n Element " << nom << " " << texte << nombre->nbi << fin << "\n" << etoiles;
  const int cas = Cas_sortie();
  if (cas != 0) VarDualSort(sort, tab, nombre->nbi, cas);
}

void TetraMemb::ContraintesAbsolues(Tableau<Vecteur>& tabSig)
{
  // The full list of the computations at t is declared (it holds the one of the absolute
  // stresses), so that the residual at t still finds its own quantities afterwards.
  const bool premier = unefois->CalResPrem_t == 0;
  Declare_liste_t();
  ContraintesEnAbsolues(premier, lesPtIntegMecaInterne.TabSigHH_t(), tabSig);
}

Element::Er_ResRaid TetraMemb::ContrainteAuNoeud_ResRaid()
{
  Declare_liste_t();
  DonnComTetra& d = doCoMemb();
  SigmaAuNoeud_ResRaid(nombre->nbne, d.elemGeom->TaPhi(), d.elemGeom->TaWi(), d.resErr, d.raidErr,
                       d.elemGeomEr->TaPhi(), d.elemGeomEr->TaWi());
  return Er_ResRaid(&d.resErr, &d.raidErr);
}

Element::Er_ResRaid TetraMemb::ErreurAuNoeud_ResRaid()
{
  Declare_liste_t();
  DonnComTetra& d = doCoMemb();
  Cal_ErrAuxNoeuds(nombre->nbne, d.elemGeom->TaPhi(), d.elemGeom->TaWi(), d.resErr);
  return Er_ResRaid(&d.resErr, &d.raidErr);
}

void TetraMemb::ErreurElement(int type, double& errElemRelative, double& numerateur, double& denominateur)
{
  Declare_liste_t();
  DonnComTetra& d = doCoMemb();
  Cal_ErrElem(type, errElemRelative, numerateur, denominateur, nombre->nbne, d.elemGeom->TaPhi(),
              d.elemGeom->TaWi(), d.elemGeomEr->TaPhi(), d.elemGeomEr->TaWi());
}
