#include "elements/solid/Hexaedres.h"

#include <iostream>
#include <string>

#include "boundary/ElFrontiere.h"
#include "boundary/FrontSegment.h"
#include "boundary/FrontSurface.h"
#include "containers/Basiques.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "mesh/Noeud.h"
#include "reference_elements/GeomHexaQuad.h"
#include "reference_elements/GeomHexaQuadComp.h"
#include "reference_elements/GeomHexalin.h"

// ---------------------------------------------------------------------------------------
// The class template's members; the template is instantiated here only (the header
// declares the instantiations extern).
// ---------------------------------------------------------------------------------------

template <class C, const ConstantesHexa& K>
hexa::UneFois HexaType<C, K>::uneFois;
template <class C, const ConstantesHexa& K>
const hexa::NombresConstruire HexaType<C, K>::nombre_V = K.nombres;
template <class C, const ConstantesHexa& K>
HexaMemb::DonnComHexa* HexaType<C, K>::doCoHexa = nullptr;
template <class C, const ConstantesHexa& K>
typename HexaType<C, K>::Cons HexaType<C, K>::cons;

template <class C, const ConstantesHexa& K>
void HexaType<C, K>::Cons::Enregistre()
{
  Element::Enregistre_type(Element::NouvelleTypeElement(HEXAEDRE, K.interpol, MECA_SOLIDE_DEFORMABLE, this, K.variante),
                           K.nom);
}

template <class C, const ConstantesHexa& K>
bool HexaType<C, K>::Cons::Element_possible()
{
  return ParaGlob::Dimension() == 3;
}

template <class C, const ConstantesHexa& K>
ElemGeomC0* HexaType<C, K>::Nouvel_element_reference(int nbi)
{
  switch (K.interpol) {
    case LINEAIRE: return new GeomHexalin(nbi);
    case QUADRATIQUE: return new GeomHexaQuad(nbi);
    default: return new GeomHexaQuadComp(nbi);
  }
}

template <class C, const ConstantesHexa& K>
HexaType<C, K>::HexaType() : HexaMemb(0, -3, K.interpol, HEXAEDRE, K.variante)
{
  Construit(0, nullptr);
}

template <class C, const ConstantesHexa& K>
HexaType<C, K>::HexaType(int num_maillage, int num_elt)
  : HexaMemb(num_maillage, num_elt, K.interpol, HEXAEDRE, K.variante)
{
  Construit(1, nullptr);
}

template <class C, const ConstantesHexa& K>
HexaType<C, K>::HexaType(int num_maillage, int num_elt, const Tableau<Noeud*>& tab)
  : HexaMemb(num_maillage, num_elt, K.interpol, HEXAEDRE, tab, K.variante)
{
  Construit(2, &tab);
}

// cas 0: default constructor, 1: (mesh, element), 2: on a node table.
template <class C, const ConstantesHexa& K>
void HexaType<C, K>::Construit(int cas, const Tableau<Noeud*>* tab)
{
  // The first object of a guarded kind (the program's prototype) holds nothing.
  if (K.garde_premiere_instance && uneFois.nbelem_in_Prog == 0) {
    uneFois.nbelem_in_Prog = 1;
    return;
  }
  nombre = &nombre_V;
  if (cas == 2)
    KV_VERIF(tab->Taille() == nombre_V.nbne, "\n erreur de dimensionnement du tableau de noeud \n"
                                                 << " " << K.nom << "::" << K.nom
                                                 << " (int num_mail,int num_id,const Tableau<Noeud *>& tab)\n");
  else
    tab_noeud.Change_taille(nombre_V.nbne);
  const int dim = ParaGlob::Dimension();
  if (dim != 3) {
    if (cas == 0) {
      if (ParaGlob::NiveauImpression() > 6)
        std::cout << "\nATTENTION -> dimension " << dim << K.texte_dimension << std::endl;
      return;  // no shared data, not counted
    }
    if (ParaGlob::NiveauImpression() > 1)
      std::cout << "\n erreur de dimension dans " << K.nom << ", dim = " << dim
                << "\n alors que l'on doit avoir  3 !! " << std::endl;
    Sortie(1);
  }
  ElemGeomC0 *main = nullptr, *erreur = nullptr, *masse = nullptr, *hourglass = nullptr;
  if (doCoHexa == nullptr) {
    main = Nouvel_element_reference(nombre_V.nbi);
    erreur = Nouvel_element_reference(nombre_V.nbiEr);
    masse = Nouvel_element_reference(nombre_V.nbiMas);
    if (K.avec_hourglass) hourglass = Nouvel_element_reference(nombre_V.nbiHour);
  }
  unefois = &uneFois;
  doCoHexa = Init(main, erreur, masse, hourglass, cas == 2);
  uneFois.nbelem_in_Prog++;
  if (cas == 2) ConstTabDdl();
}

template <class C, const ConstantesHexa& K>
HexaType<C, K>::HexaType(const HexaType& a) : HexaMemb(a)
{
  if (K.garde_premiere_instance && uneFois.nbelem_in_Prog == 1)
    KV_ARRET("\n **** erreur pour l'element " << K.nom << ", le constructeur de copie ne doit pas etre utilise"
                                              << " pour le premier element !! " << std::endl);
  // A bare object has no shared data to join.
  KV_VERIF(a.unefois != nullptr, "\n **** erreur pour l'element " << K.nom << ", copie d'un element sans donnees"
                                                                  << " communes !! " << std::endl);
  unefois = &uneFois;
  uneFois.nbelem_in_Prog++;
}

template <class C, const ConstantesHexa& K>
HexaType<C, K>::~HexaType()
{
  if (unefois == nullptr) return;
  uneFois.nbelem_in_Prog--;
  Destruction();
  doCoHexa = uneFois.doCoMemb;
}

// The face and edge kinds follow the interpolation: 4-node quadrangle and 2-node segment
// (linear), 8-node quadrangle and 3-node segment (quadratic), 9-node quadrangle and 3-node
// segment (complete quadratic). The number of the face or edge plays no part.
template <class C, const ConstantesHexa& K>
ElFrontiere* HexaType<C, K>::new_frontiere_lin(int, Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  if (K.interpol == LINEAIRE) return new FrontSegLine(tab, ddelem);
  return new FrontSegQuad(tab, ddelem);
}

template <class C, const ConstantesHexa& K>
ElFrontiere* HexaType<C, K>::new_frontiere_surf(int, Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  switch (K.interpol) {
    case LINEAIRE: return new FrontQuadLine(tab, ddelem);
    case QUADRATIQUE: return new FrontQuadQuad(tab, ddelem);
    default: return new FrontQuadQC(tab, ddelem);
  }
}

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

template class HexaType<Hexa, hexa::K_Hexa>;
template class HexaType<Hexa_cm1pti, hexa::K_Hexa_cm1pti>;
template class HexaType<Hexa_cm27pti, hexa::K_Hexa_cm27pti>;
template class HexaType<Hexa_cm64pti, hexa::K_Hexa_cm64pti>;
template class HexaType<HexaQ, hexa::K_HexaQ>;
template class HexaType<HexaQ_cm1pti, hexa::K_HexaQ_cm1pti>;
template class HexaType<HexaQ_cm27pti, hexa::K_HexaQ_cm27pti>;
template class HexaType<HexaQ_cm64pti, hexa::K_HexaQ_cm64pti>;
template class HexaType<HexaQComp, hexa::K_HexaQComp>;
template class HexaType<HexaQComp_cm1pti, hexa::K_HexaQComp_cm1pti>;
template class HexaType<HexaQComp_cm27pti, hexa::K_HexaQComp_cm27pti>;
template class HexaType<HexaQComp_cm64pti, hexa::K_HexaQComp_cm64pti>;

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
