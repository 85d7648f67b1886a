#include "elements/solid/Pentaedres.h"

#include <iostream>
#include <string>

#include "boundary/ElFrontiere.h"
#include "boundary/FrontSegment.h"
#include "boundary/FrontSurface.h"
#include "containers/Basiques.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "mesh/Noeud.h"
#include "reference_elements/GeomPentaL.h"
#include "reference_elements/GeomPentaQ.h"
#include "reference_elements/GeomPentaQComp.h"

// ---------------------------------------------------------------------------------------
// The class template's members; the template is instantiated here only (the header
// declares the instantiations extern).
// ---------------------------------------------------------------------------------------

template <class C, const ConstantesPenta& K>
penta::UneFois PentaType<C, K>::uneFois;
template <class C, const ConstantesPenta& K>
const penta::NombresConstruire PentaType<C, K>::nombre_V = K.nombres;
template <class C, const ConstantesPenta& K>
PentaMemb::DonnComPenta* PentaType<C, K>::doCoPenta = nullptr;
template <class C, const ConstantesPenta& K>
typename PentaType<C, K>::Cons PentaType<C, K>::cons;

template <class C, const ConstantesPenta& K>
void PentaType<C, K>::Cons::Enregistre()
{
  Element::Enregistre_type(
      Element::NouvelleTypeElement(PENTAEDRE, K.interpol, MECA_SOLIDE_DEFORMABLE, this, K.variante), K.nom);
}

template <class C, const ConstantesPenta& K>
bool PentaType<C, K>::Cons::Element_possible()
{
  return ParaGlob::Dimension() == 3;
}

template <class C, const ConstantesPenta& K>
ElemGeomC0* PentaType<C, K>::Nouvel_element_reference(int nbi)
{
  switch (K.interpol) {
    case LINEAIRE: return new GeomPentaL(nbi);
    case QUADRATIQUE: return new GeomPentaQ(nbi);
    default: return new GeomPentaQComp(nbi);
  }
}

template <class C, const ConstantesPenta& K>
PentaType<C, K>::PentaType() : PentaMemb(0, -3, K.interpol, PENTAEDRE, K.variante)
{
  Construit(0, nullptr);
}

template <class C, const ConstantesPenta& K>
PentaType<C, K>::PentaType(int num_maillage, int num_elt)
  : PentaMemb(num_maillage, num_elt, K.interpol, PENTAEDRE, K.variante)
{
  Construit(1, nullptr);
}

template <class C, const ConstantesPenta& K>
PentaType<C, K>::PentaType(int num_maillage, int num_elt, const Tableau<Noeud*>& tab)
  : PentaMemb(num_maillage, num_elt, K.interpol, PENTAEDRE, tab, K.variante)
{
  Construit(2, &tab);
}

// cas 0: default constructor, 1: (mesh, element), 2: on a node table.
template <class C, const ConstantesPenta& K>
void PentaType<C, K>::Construit(int cas, const Tableau<Noeud*>* tab)
{
  // The first object of the kind (the program's prototype) holds nothing.
  if (uneFois.nbelem_in_Prog == 0) {
    uneFois.nbelem_in_Prog = 1;
    return;
  }
  nombre = &nombre_V;
  if (cas == 2)
    KV_VERIF(tab->Taille() == nombre_V.nbne, "\n erreur de dimensionnement du tableau de noeud \n" << K.texte_tableau);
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
  if (doCoPenta == nullptr) {
    main = Nouvel_element_reference(nombre_V.nbi);
    erreur = Nouvel_element_reference(nombre_V.nbiEr);
    masse = Nouvel_element_reference(nombre_V.nbiMas);
    if (nombre_V.nbiHour > 0) hourglass = Nouvel_element_reference(nombre_V.nbiHour);
  }
  unefois = &uneFois;
  doCoPenta = Init(main, erreur, masse, hourglass, cas == 2);
  uneFois.nbelem_in_Prog++;
  if (cas == 2) ConstTabDdl();
}

template <class C, const ConstantesPenta& K>
PentaType<C, K>::PentaType(const PentaType& a) : PentaMemb(a)
{
  if (uneFois.nbelem_in_Prog == 1)
    KV_ARRET("\n **** erreur pour l'element " << K.nom << ", le constructeur de copie ne doit pas etre utilise"
                                              << " pour le premier element !! " << std::endl);
  // A bare object has no shared data to join.
  KV_VERIF(a.unefois != nullptr, "\n **** erreur pour l'element " << K.nom << ", copie d'un element sans donnees"
                                                                  << " communes !! " << std::endl);
  unefois = &uneFois;
  uneFois.nbelem_in_Prog++;
}

template <class C, const ConstantesPenta& K>
PentaType<C, K>::~PentaType()
{
  if (unefois == nullptr) return;
  uneFois.nbelem_in_Prog--;
  Destruction();
  doCoPenta = uneFois.doCoMemb;
}

template <class C, const ConstantesPenta& K>
ElFrontiere* PentaType<C, K>::new_frontiere_lin_rec(Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  if (K.interpol == LINEAIRE) return new FrontSegLine(tab, ddelem);
  return new FrontSegQuad(tab, ddelem);
}

template <class C, const ConstantesPenta& K>
ElFrontiere* PentaType<C, K>::new_frontiere_lin_tri(Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  if (K.interpol == LINEAIRE) return new FrontSegLine(tab, ddelem);
  return new FrontSegQuad(tab, ddelem);
}

template <class C, const ConstantesPenta& K>
ElFrontiere* PentaType<C, K>::new_frontiere_surf_rec(Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  switch (K.interpol) {
    case LINEAIRE: return new FrontQuadLine(tab, ddelem);
    case QUADRATIQUE: return new FrontQuadQuad(tab, ddelem);
    default: return new FrontQuadQC(tab, ddelem);
  }
}

template <class C, const ConstantesPenta& K>
ElFrontiere* PentaType<C, K>::new_frontiere_surf_tri(Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  if (K.interpol == LINEAIRE) return new FrontTriaLine(tab, ddelem);
  return new FrontTriaQuad(tab, ddelem);
}

// ---------------------------------------------------------------------------------------
// Conversion of a 15-node wedge
// ---------------------------------------------------------------------------------------

std::list<Noeud*> PentaQComp::Construct_from_imcomplet(const Element& incomplete, std::list<DeuxEntiers>& bounds,
                                                        int node_count)
{
  Element& src = const_cast<Element&>(incomplete);
  const Tableau<Noeud*>& source = incomplete.Tab_noeud_const();
  std::list<Noeud*> li;
  tab_noeud.Change_taille(nombre_V.nbne);
  for (int i = 1; i <= source.Taille(); i++) tab_noeud(i) = source(i);
  Noeud* n1 = tab_noeud(1);
  for (int k = 16; k <= 18; k++) {
    Noeud* nouveau = new Noeud(*n1);
    nouveau->Change_num_noeud(node_count + (k - 15));
    tab_noeud(k) = nouveau;
  }
  ConstTabDdl();
  const Tableau<Coordonnee>& ref = ElementGeometrique_const().PtelemRef();
  const bool tdt = n1->Tdt();
  const bool en_service = n1->Existe_ici(X1) && n1->En_service(X1);
  for (int k = 16; k <= 18; k++) {
    Noeud* nouveau = tab_noeud(k);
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
  // Nodes 16, 17, 18 are the centres of faces 3, 5, 2: bounds over their eight other nodes.
  bounds.clear();
  const Tableau<Tableau<int> >& nonf = ElementGeometrique_const().Nonf();
  for (int f : {3, 5, 2}) {
    int mini = Num_noeud(nonf(f)(1)), maxi = mini;
    for (int i = 2; i <= 8; i++) {
      const int m = Num_noeud(nonf(f)(i));
      if (m < mini) mini = m;
      if (m > maxi) maxi = m;
    }
    bounds.push_back(DeuxEntiers(mini, maxi));
  }
  return li;
}

// ---------------------------------------------------------------------------------------
// Instantiations and registration
// ---------------------------------------------------------------------------------------

template class PentaType<PentaL, penta::K_PentaL>;
template class PentaType<PentaL_cm1pti, penta::K_PentaL_cm1pti>;
template class PentaType<PentaL_cm6pti, penta::K_PentaL_cm6pti>;
template class PentaType<PentaQ, penta::K_PentaQ>;
template class PentaType<PentaQ_cm3pti, penta::K_PentaQ_cm3pti>;
template class PentaType<PentaQ_cm9pti, penta::K_PentaQ_cm9pti>;
template class PentaType<PentaQ_cm12pti, penta::K_PentaQ_cm12pti>;
template class PentaType<PentaQ_cm18pti, penta::K_PentaQ_cm18pti>;
template class PentaType<PentaQComp, penta::K_PentaQComp>;
template class PentaType<PentaQComp_cm9pti, penta::K_PentaQComp_cm9pti>;
template class PentaType<PentaQComp_cm12pti, penta::K_PentaQComp_cm12pti>;
template class PentaType<PentaQComp_cm18pti, penta::K_PentaQComp_cm18pti>;

void Enregistre_pentaedres()
{
  PentaL::cons.Enregistre();
  PentaL_cm1pti::cons.Enregistre();
  PentaL_cm6pti::cons.Enregistre();
  PentaQ::cons.Enregistre();
  PentaQ_cm3pti::cons.Enregistre();
  PentaQ_cm9pti::cons.Enregistre();
  PentaQ_cm12pti::cons.Enregistre();
  PentaQ_cm18pti::cons.Enregistre();
  PentaQComp::cons.Enregistre();
  PentaQComp_cm9pti::cons.Enregistre();
  PentaQComp_cm12pti::cons.Enregistre();
  PentaQComp_cm18pti::cons.Enregistre();
}
