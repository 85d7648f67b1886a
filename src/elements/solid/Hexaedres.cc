#include "elements/solid/Hexaedres.h"

#include "containers/Basiques.h"
#include "mesh/Noeud.h"

// ---------------------------------------------------------------------------------------
// Conversions
// ---------------------------------------------------------------------------------------

namespace {

// New nodes k = premier..dernier of el, copies of its node 1 numbered num + (k - premier + 1),
// placed by source's interpolation at the reference positions of el's nodes.
std::list<Noeud*> Nouveaux_noeuds(HexaMemb& el, const Element& source, int premier, int dernier, int num)
{
  Element& src = const_cast<Element&>(source);
  std::list<Noeud*> li;
  Tableau<Noeud*>& tab = el.Tab_noeud();
  Noeud* n1 = tab(1);
  for (int k = premier; k <= dernier; k++) {
    Noeud* nouveau = new Noeud(*n1);
    nouveau->Change_num_noeud(num + (k - premier + 1));
    tab(k) = nouveau;
  }
  el.ConstTabDdl();
  const Tableau<Coordonnee>& ref = el.ElementGeometrique_const().PtelemRef();
  const bool tdt = n1->Tdt();
  const bool en_service = n1->Existe_ici(X1) && n1->En_service(X1);
  for (int k = premier; k <= dernier; k++) {
    Noeud* nouveau = tab(k);
    if (tdt) {
      Tableau<Coordonnee> M(3);
      src.Point_physique(ref(k), M);
      nouveau->Change_coord0(M(1));
      nouveau->Change_coord1(M(2));
      nouveau->Change_coord2(M(3));
    }
    else if (en_service) {
      Tableau<Coordonnee> M(2);
      src.Point_physique(ref(k), M);
      nouveau->Change_coord0(M(1));
      nouveau->Change_coord1(M(2));
    }
    else {
      Coordonnee M(3);
      src.Point_physique(ref(k), M, TEMPS_0);
      nouveau->Change_coord0(M);
    }
    li.push_back(nouveau);
  }
  return li;
}

// (smallest, largest) number of the listed local nodes of el.
DeuxEntiers Bornes(const Element& el, const Tableau<int>& locaux, int n)
{
  int mini = el.Num_noeud(locaux(1)), maxi = mini;
  for (int i = 2; i <= n; i++) {
    const int m = el.Num_noeud(locaux(i));
    if (m < mini) mini = m;
    if (m > maxi) maxi = m;
  }
  return DeuxEntiers(mini, maxi);
}

}  // namespace

std::list<Noeud*> HexaQ::Construct_from_lineaire(const Element& elemLin, std::list<DeuxEntiers>& a_garder,
                                                  int num_noeud)
{
  tab_noeud.Change_taille(nombre_V.nbne);
  for (int i = 1; i <= 8; i++) tab_noeud(i) = elemLin.Tab_noeud_const()(i);
  std::list<Noeud*> li = Nouveaux_noeuds(*this, elemLin, 9, 20, num_noeud);
  a_garder.clear();
  const Tableau<Tableau<int> >& aretes = ElementGeometrique_const().NonS();
  for (int e = 1; e <= 12; e++) {
    Tableau<int> bouts(2);
    bouts(1) = aretes(e)(1);
    bouts(2) = aretes(e)(aretes(e).Taille());
    a_garder.push_back(Bornes(*this, bouts, 2));
  }
  return li;
}

std::list<Noeud*> HexaQComp::Construct_from_imcomplet(const Element& incomplete, std::list<DeuxEntiers>& bounds,
                                                       int node_count)
{
  const Tableau<Noeud*>& source = incomplete.Tab_noeud_const();
  tab_noeud.Change_taille(nombre_V.nbne);
  for (int i = 1; i <= source.Taille(); i++) tab_noeud(i) = source(i);
  std::list<Noeud*> li = Nouveaux_noeuds(*this, incomplete, 21, 27, node_count);
  bounds.clear();
  // Nodes 21..26 are the centres of faces 1, 3, 5, 6, 2, 4.
  const int faces[6] = {1, 3, 5, 6, 2, 4};
  const Tableau<Tableau<int> >& nonf = ElementGeometrique_const().Nonf();
  for (int f : faces) bounds.push_back(Bornes(*this, nonf(f), 8));
  Tableau<int> vingt(20);
  for (int i = 1; i <= 20; i++) vingt(i) = i;
  bounds.push_back(Bornes(incomplete, vingt, 20));
  return li;
}

// ---------------------------------------------------------------------------------------
// Instantiations and registration
// ---------------------------------------------------------------------------------------

template class SolideType<Hexa, HexaMemb, hexa::K_Hexa>;
template class SolideType<Hexa_cm1pti, HexaMemb, hexa::K_Hexa_cm1pti>;
template class SolideType<Hexa_cm27pti, HexaMemb, hexa::K_Hexa_cm27pti>;
template class SolideType<Hexa_cm64pti, HexaMemb, hexa::K_Hexa_cm64pti>;
template class SolideType<HexaQ, HexaMemb, hexa::K_HexaQ>;
template class SolideType<HexaQ_cm1pti, HexaMemb, hexa::K_HexaQ_cm1pti>;
template class SolideType<HexaQ_cm27pti, HexaMemb, hexa::K_HexaQ_cm27pti>;
template class SolideType<HexaQ_cm64pti, HexaMemb, hexa::K_HexaQ_cm64pti>;
template class SolideType<HexaQComp, HexaMemb, hexa::K_HexaQComp>;
template class SolideType<HexaQComp_cm1pti, HexaMemb, hexa::K_HexaQComp_cm1pti>;
template class SolideType<HexaQComp_cm27pti, HexaMemb, hexa::K_HexaQComp_cm27pti>;
template class SolideType<HexaQComp_cm64pti, HexaMemb, hexa::K_HexaQComp_cm64pti>;

void Enregistre_hexaedres()
{
  Hexa::cons.Enregistre();
  Hexa_cm1pti::cons.Enregistre();
  Hexa_cm27pti::cons.Enregistre();
  Hexa_cm64pti::cons.Enregistre();
  HexaQ::cons.Enregistre();
  HexaQ_cm1pti::cons.Enregistre();
  HexaQ_cm27pti::cons.Enregistre();
  HexaQ_cm64pti::cons.Enregistre();
  HexaQComp::cons.Enregistre();
  HexaQComp_cm1pti::cons.Enregistre();
  HexaQComp_cm27pti::cons.Enregistre();
  HexaQComp_cm64pti::cons.Enregistre();
}
