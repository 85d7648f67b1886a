#include "elements/solid/Tetraedres.h"

#include <iostream>
#include <string>

#include "boundary/ElFrontiere.h"
#include "boundary/FrontSegment.h"
#include "boundary/FrontSurface.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "mesh/Noeud.h"
#include "reference_elements/GeomTetraL.h"
#include "reference_elements/GeomTetraQ.h"

// ---------------------------------------------------------------------------------------
// The class template's members; the template is instantiated here only (the header
// declares the instantiations extern).
// ---------------------------------------------------------------------------------------

template <class C, const ConstantesTetra& K>
tetra::UneFois TetraType<C, K>::uneFois;
template <class C, const ConstantesTetra& K>
const tetra::NombresConstruire TetraType<C, K>::nombre_V = K.nombres;
template <class C, const ConstantesTetra& K>
TetraMemb::DonnComTetra* TetraType<C, K>::doCoTetra = nullptr;
template <class C, const ConstantesTetra& K>
typename TetraType<C, K>::Cons TetraType<C, K>::cons;

template <class C, const ConstantesTetra& K>
void TetraType<C, K>::Cons::Enregistre()
{
  Element::Enregistre_type(
      Element::NouvelleTypeElement(TETRAEDRE, K.interpol, MECA_SOLIDE_DEFORMABLE, this, K.variante), K.nom);
}

template <class C, const ConstantesTetra& K>
bool TetraType<C, K>::Cons::Element_possible()
{
  return ParaGlob::Dimension() == 3;
}

template <class C, const ConstantesTetra& K>
ElemGeomC0* TetraType<C, K>::Nouvel_element_reference(int nbi)
{
  if (K.interpol == LINEAIRE) return new GeomTetraL(nbi);
  return new GeomTetraQ(nbi);
}

template <class C, const ConstantesTetra& K>
TetraType<C, K>::TetraType() : TetraMemb(0, -3, K.interpol, TETRAEDRE, K.variante)
{
  Construit(0, nullptr);
}

template <class C, const ConstantesTetra& K>
TetraType<C, K>::TetraType(int num_maillage, int num_elt)
  : TetraMemb(num_maillage, num_elt, K.interpol, TETRAEDRE, K.variante)
{
  Construit(1, nullptr);
}

template <class C, const ConstantesTetra& K>
TetraType<C, K>::TetraType(int num_maillage, int num_elt, const Tableau<Noeud*>& tab)
  : TetraMemb(num_maillage, num_elt, K.interpol, TETRAEDRE, tab, K.variante)
{
  Construit(2, &tab);
}

// cas 0: default constructor, 1: (mesh, element), 2: on a node table.
template <class C, const ConstantesTetra& K>
void TetraType<C, K>::Construit(int cas, const Tableau<Noeud*>* tab)
{
  // The first object of the kind (the program's prototype) holds nothing.
  if (uneFois.nbelem_in_Prog == 0) {
    uneFois.nbelem_in_Prog = 1;
    return;
  }
  nombre = &nombre_V;
  if (cas == 2)
    KV_VERIF(tab->Taille() == nombre_V.nbne,
             "\n erreur de dimensionnement du tableau de noeud \n"
                 << " " << K.nom << "::" << K.nom
                 << " (double epaiss,int num_mail,int num_id,const Tableau<Noeud *>& tab)\n");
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
  if (doCoTetra == nullptr) {
    main = Nouvel_element_reference(nombre_V.nbi);
    erreur = Nouvel_element_reference(nombre_V.nbiEr);
    masse = Nouvel_element_reference(nombre_V.nbiMas);
    if (K.avec_hourglass) hourglass = Nouvel_element_reference(nombre_V.nbiHour);
  }
  unefois = &uneFois;
  doCoTetra = Init(main, erreur, masse, hourglass, cas == 2);
  uneFois.nbelem_in_Prog++;
  if (cas == 2) ConstTabDdl();
}

template <class C, const ConstantesTetra& K>
TetraType<C, K>::TetraType(const TetraType& a) : TetraMemb(a)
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

template <class C, const ConstantesTetra& K>
TetraType<C, K>::~TetraType()
{
  if (unefois == nullptr) return;
  uneFois.nbelem_in_Prog--;
  Destruction();
  doCoTetra = uneFois.doCoMemb;
}

template <class C, const ConstantesTetra& K>
ElFrontiere* TetraType<C, K>::new_frontiere_lin(int, Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  if (K.interpol == LINEAIRE) return new FrontSegLine(tab, ddelem);
  return new FrontSegQuad(tab, ddelem);
}

template <class C, const ConstantesTetra& K>
ElFrontiere* TetraType<C, K>::new_frontiere_surf(int, Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  if (K.interpol == LINEAIRE) return new FrontTriaLine(tab, ddelem);
  return new FrontTriaQuad(tab, ddelem);
}

// ---------------------------------------------------------------------------------------
// Instantiations and registration
// ---------------------------------------------------------------------------------------

template class TetraType<Tetra, tetra::K_Tetra>;
template class TetraType<TetraQ, tetra::K_TetraQ>;
template class TetraType<TetraQ_cm1pti, tetra::K_TetraQ_cm1pti>;
template class TetraType<TetraQ_15pti, tetra::K_TetraQ_15pti>;

void Enregistre_tetraedres()
{
  Tetra::cons.Enregistre();
  TetraQ::cons.Enregistre();
  TetraQ_cm1pti::cons.Enregistre();
  TetraQ_15pti::cons.Enregistre();
}
