/*
 * Builds the triangular SFE shell kinds from one template, parameterised by the element class C
 * and its constants record K. All constructors except the copy constructor go through Construit,
 * which checks nodes and dimension, then hands Init the reference triangles on which the kind's
 * common data rest. Each kind has its own static element count, common data and factory object, so
 * two kinds never share them. The factory objects become reachable by name only once
 * Enregistre_sfe has run.
 */
#include "elements/sfe/TriaSfe.h"

#include <iostream>

#include "boundary/FrontSegment.h"
#include "boundary/FrontSurface.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "reference_elements/GeomTriangle.h"

// ---------------------------------------------------------------------------------------
// Factory entry
// ---------------------------------------------------------------------------------------

template <class C, const ConstantesSfe& K>
void TriaSfeType<C, K>::ConsTria::Enregistre()
{
  // The key combines geometry, interpolation and variant, so kinds with the same interpolation are
  // told apart by K.variante. The record is given this object's address, which stays valid because
  // consTria is static.
  Element::Enregistre_type(Element::NouvelleTypeElement(TRIANGLE, K.interpol, MECA_SOLIDE_DEFORMABLE, this,
                                                        K.variante),
                           K.nom);
}

template <class C, const ConstantesSfe& K>
Element* TriaSfeType<C, K>::ConsTria::NouvelElement(int num_maillage, int num_elt)
{
  // Goes through the constructor with numbers only: the node slots stay null until
  // LectureDonneesParticulieres fills them.
  return new C(num_maillage, num_elt);
}

template <class C, const ConstantesSfe& K>
bool TriaSfeType<C, K>::ConsTria::Element_possible()
{
  // Same condition as in Construit, which stops the program when a numbered element is built in
  // another dimension.
  return ParaGlob::Dimension() == 3;
}

// ---------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------

template <class C, const ConstantesSfe& K>
TriaSfeType<C, K>::TriaSfeType() : SfeMembT()
{
  // A null Epai pointer is what marks a nodal thickness: DefLoi, TestComplet and Complete all
  // branch on donnee_specif.epais. The cast gives the null its type, so that the pointer
  // constructor of Donnee_specif is chosen.
  if (K.avec_epaisseur)
    Construit(0, nullptr, Donnee_specif());
  else
    Construit(0, nullptr, Donnee_specif(static_cast<const Epai*>(nullptr)));
}

template <class C, const ConstantesSfe& K>
TriaSfeType<C, K>::TriaSfeType(int num_mail, int num_id)
  : SfeMembT(num_mail, num_id, K.interpol, TRIANGLE, K.variante)
{
  if (K.avec_epaisseur)
    Construit(1, nullptr, Donnee_specif());
  else
    Construit(1, nullptr, Donnee_specif(static_cast<const Epai*>(nullptr)));
}

template <class C, const ConstantesSfe& K>
TriaSfeType<C, K>::TriaSfeType(double epaiss, int num_mail, int num_id)
  : SfeMembT(num_mail, num_id, K.interpol, TRIANGLE, K.variante)
{
  // With a nodal-thickness kind, a value accepted here would make epais non-null, and DefLoi would
  // then ask for a 2D law instead of a 3D one.
  KV_VERIF(K.avec_epaisseur, "\n erreur: l'element " << K.nom << " utilise une epaisseur definie aux noeuds"
                                                     << " et non a l'element !!!!! " << std::endl);
  Construit(1, nullptr, Donnee_specif(epaiss));
}

template <class C, const ConstantesSfe& K>
TriaSfeType<C, K>::TriaSfeType(double epaiss, int num_mail, int num_id, const Tableau<Noeud*>& tab)
  : SfeMembT(num_mail, num_id, K.interpol, TRIANGLE, tab, K.variante)
{
  KV_VERIF(K.avec_epaisseur, "\n erreur: l'element " << K.nom << " utilise une epaisseur definie aux noeuds"
                                                     << " et non a l'element !!!!! " << std::endl);
  Construit(2, &tab, Donnee_specif(epaiss));
}

template <class C, const ConstantesSfe& K>
TriaSfeType<C, K>::TriaSfeType(int num_mail, int num_id, const Tableau<Noeud*>& tab)
  : SfeMembT(num_mail, num_id, K.interpol, TRIANGLE, tab, K.variante)
{
  // The reverse check: a kind with its own thickness cannot be built from nodes alone, since the
  // null pointer passed below would turn it into a nodal-thickness element.
  KV_VERIF(!K.avec_epaisseur, "\n erreur: l'element " << K.nom << " doit etre construit avec une epaisseur !!! "
                                                      << std::endl);
  Construit(2, &tab, Donnee_specif(static_cast<const Epai*>(nullptr)));
}

// cas tells which constructor calls: 0 without numbers, 1 with mesh and element numbers, 2 with
// the nodes as well. tab is read only for cas 2 and may be null otherwise.
template <class C, const ConstantesSfe& K>
void TriaSfeType<C, K>::Construit(int cas, const Tableau<Noeud*>* tab, const Donnee_specif& epais)
{
  // the kind's first object is its prototype: only counted
  if (Prototype_du_genre(uneFois.nbElemDuType)) return;
  const NombresConstruire& nb = nombre_V;
  nombre = &nombre_V;
  // The default base constructor received no identity, so it is set here; the other constructors
  // passed it to SfeMembT.
  if (cas == 0) {
    id_interpol = K.interpol;
    id_geom = TRIANGLE;
    infos_annexes = K.variante;
  }
  if (cas == 2) {
    // The table must hold the whole patch (nbneAs), outer nodes included, and not just the nbne
    // nodes of the own triangle.
    if (tab->Taille() != nb.nbneAs)
      KV_ARRET("\n erreur de dimensionnement du tableau de noeud \n"
               << " " << K.nom << "::" << K.nom
               << (K.avec_epaisseur ? " (double epaiss,int num_mail,int num_mail,int num_id,const Tableau<Noeud *>& tab)\n"
                                    : " (int num_mail,int num_mail,int num_id,const Tableau<Noeud *>& tab)\n"));
  }
  else {
    tab_noeud.Change_taille(nb.nbneAs);
    // Null entries let TestComplet recognise an element whose nodes have not been read.
    for (int i = 1; i <= nb.nbneAs; i++) tab_noeud(i) = nullptr;
  }
  if (ParaGlob::Dimension() != 3) {
    if (cas == 0) {
      if (ParaGlob::NiveauImpression() > 6)
        std::cout << "\nATTENTION -> dimension " << ParaGlob::Dimension() << ", pas de definition Triangle "
                  << K.avertissement << " " << std::endl;
      // Leaves before unefois is set and the element counted, so the destructor skips both the
      // decrement and Destruction for this object.
      return;
    }
    // always explained before stopping
    KV_ARRET("\n erreur de dimension dans " << K.nom << " , dim = " << ParaGlob::Dimension()
                                            << "\n alors que l'on doit avoir  3 !! " << std::endl);
  }
  ElemGeomC0* facette = nullptr;
  ElemGeomC0* facetteEr = nullptr;
  ElemGeomC0* facetteS = nullptr;
  ElemGeomC0* facetteMas = nullptr;
  // The reference triangles are made only while the kind has no common data; afterwards Init
  // receives four null pointers. All four interpolate on the nbne own nodes and differ only in
  // their number of integration points.
  if (doCo == nullptr) {
    facette = new GeomTriangle(nb.nbis, nb.nbne);
    facetteEr = new GeomTriangle(nb.nbisEr, nb.nbne);
    facetteS = new GeomTriangle(nb.nbisS, nb.nbne);
    facetteMas = new GeomTriangle(nb.nbisMas, nb.nbne);
  }
  // This link is what the destructor tests to know that the object was counted.
  unefois = &uneFois;
  doCo = Init(facette, facetteEr, facetteS, facetteMas, K.type_jacobien, epais, cas == 2);
  // Degrees of freedom need existing nodes; for the other cases LectureDonneesParticulieres calls
  // ConstTabDdl after reading them.
  if (cas == 2) ConstTabDdl();
  uneFois.nbElemDuType++;
}

template <class C, const ConstantesSfe& K>
TriaSfeType<C, K>::TriaSfeType(const TriaSfeType& a) : SfeMembT(a)
{
  // A count of 1 means that only the prototype exists, and it has no common data to share with a
  // copy.
  if (uneFois.nbElemDuType == 1 || !A_donnees_communes())
    KV_ARRET("\n **** erreur pour l'element " << K.nom << ", le constructeur de copie ne doit pas etre utilise"
                                              << " pour le premier element !! " << std::endl);
  if (ParaGlob::Dimension() != 3)
    KV_ARRET("\n erreur de dimension dans " << K.nom << " , dim = " << ParaGlob::Dimension()
                                            << "\n alors que l'on doit avoir  3 !! " << std::endl);
  // A copy does not pass through Construit, so it must count itself to balance the decrement in
  // the destructor.
  uneFois.nbElemDuType++;
}

template <class C, const ConstantesSfe& K>
TriaSfeType<C, K>::~TriaSfeType()
{
  if (unefois == &uneFois) {
    // The count drops first, so Destruction runs with a count that already excludes this element.
    if (uneFois.nbElemDuType > 0) uneFois.nbElemDuType--;
    Destruction();
  }
}

// ---------------------------------------------------------------------------------------
// Kind operations
// ---------------------------------------------------------------------------------------

template <class C, const ConstantesSfe& K>
double TriaSfeType<C, K>::KSI(int i)
{
  // The thickness points belong to the kind's common data, so the answer is the same for all its
  // elements, but one must have been fully built first.
  KV_VERIF(uneFois.doCoMemb != nullptr,
           "\n erreur: " << K.nom << "::KSI, aucun element complet du type n'existe encore " << std::endl);
  return uneFois.doCoMemb->segEpais.KSI(i);
}

template <class C, const ConstantesSfe& K>
void TriaSfeType<C, K>::AfficheVarDual(std::ostream& sort, Tableau<std::string>& tab)
{
  const std::string regle = "\n" + std::string(K.nb_etoiles, '*');
  sort << regle << "\n Element " << K.nom << " (triangle " << K.banniere << " " << nombre_V.nbie
       << " pt d'integration dans l'epaisseur et " << nombre_V.nbis << " de surface) " << regle;
  const int nbi = nombre_V.nbis * nombre_V.nbie;
  // Same codes as Cas_resultat, with the same shared flag: after an implicit calculation the first
  // output uses case 1 and raises dualSortSfe from 0 to 1, the next uses 11. The explicit branch
  // does likewise with 2 and 12. If neither calculation was made, only the banner is written.
  if (uneFois.CalimpPrem) {
    if (uneFois.dualSortSfe == 0) {
      VarDualSort(sort, tab, nbi, 1);
      uneFois.dualSortSfe++;
    }
    else
      VarDualSort(sort, tab, nbi, 11);
  }
  else if (uneFois.CalResPrem_tdt) {
    if (uneFois.dualSortSfe == 0) {
      VarDualSort(sort, tab, nbi, 2);
      uneFois.dualSortSfe++;
    }
    else
      VarDualSort(sort, tab, nbi, 12);
  }
}

template <class C, const ConstantesSfe& K>
ElFrontiere* TriaSfeType<C, K>::new_frontiere_lin(int, Tableau<Noeud*>& tab, DdlElement& ddl)
{
  // The edge must have the same degree as the triangle, so that its nodes include the mid-side one
  // for quadratic kinds.
  if (K.quadratique) return new FrontSegQuad(tab, ddl);
  return new FrontSegLine(tab, ddl);
}

template <class C, const ConstantesSfe& K>
ElFrontiere* TriaSfeType<C, K>::new_frontiere_surf(int, Tableau<Noeud*>& tab, DdlElement& ddl)
{
  if (K.quadratique) return new FrontTriaQuad(tab, ddl);
  return new FrontTriaLine(tab, ddl);
}

// ---------------------------------------------------------------------------------------
// Static records and instantiations
// ---------------------------------------------------------------------------------------

template <class C, const ConstantesSfe& K>
SfeMembT::UneFois TriaSfeType<C, K>::uneFois;
template <class C, const ConstantesSfe& K>
const SfeMembT::NombresConstruire TriaSfeType<C, K>::nombre_V = K.nombres;
// Null until the first full element of the kind stores the result of Init; Construit relies on
// this to create the triangles once.
template <class C, const ConstantesSfe& K>
SfeMembT::DonnComSfe* TriaSfeType<C, K>::doCo = nullptr;
template <class C, const ConstantesSfe& K>
typename TriaSfeType<C, K>::ConsTria TriaSfeType<C, K>::consTria;

// The member definitions are in this source file, so a kind needs its instantiation here to be
// linkable from elsewhere, and its line in Enregistre_sfe to be created through the factory.
template class TriaSfeType<TriaSfe1, K_TriaSfe1>;
template class TriaSfeType<TriaSfe1_cm5pti, K_TriaSfe1_cm5pti>;
template class TriaSfeType<TriaSfe2, K_TriaSfe2>;
template class TriaSfeType<TriaSfe3, K_TriaSfe3>;
template class TriaSfeType<TriaSfe3_3D, K_TriaSfe3_3D>;
template class TriaSfeType<TriaSfe3C, K_TriaSfe3C>;
template class TriaSfeType<TriaSfe3_cm3pti, K_TriaSfe3_cm3pti>;
template class TriaSfeType<TriaSfe3_cm4pti, K_TriaSfe3_cm4pti>;
template class TriaSfeType<TriaSfe3_cm5pti, K_TriaSfe3_cm5pti>;
template class TriaSfeType<TriaSfe3_cm6pti, K_TriaSfe3_cm6pti>;
template class TriaSfeType<TriaSfe3_cm7pti, K_TriaSfe3_cm7pti>;
template class TriaSfeType<TriaSfe3_cm12pti, K_TriaSfe3_cm12pti>;
template class TriaSfeType<TriaSfe3_cm13pti, K_TriaSfe3_cm13pti>;
template class TriaSfeType<TriaQSfe1, K_TriaQSfe1>;
template class TriaSfeType<TriaQSfe3, K_TriaQSfe3>;

// Must run before any SFE element is requested by type; the static objects do not register
// themselves on construction in the code here.
void Enregistre_sfe()
{
  TriaSfe1::consTria.Enregistre();
  TriaSfe1_cm5pti::consTria.Enregistre();
  TriaSfe2::consTria.Enregistre();
  TriaSfe3::consTria.Enregistre();
  TriaSfe3_3D::consTria.Enregistre();
  TriaSfe3C::consTria.Enregistre();
  TriaSfe3_cm3pti::consTria.Enregistre();
  TriaSfe3_cm4pti::consTria.Enregistre();
  TriaSfe3_cm5pti::consTria.Enregistre();
  TriaSfe3_cm6pti::consTria.Enregistre();
  TriaSfe3_cm7pti::consTria.Enregistre();
  TriaSfe3_cm12pti::consTria.Enregistre();
  TriaSfe3_cm13pti::consTria.Enregistre();
  TriaQSfe1::consTria.Enregistre();
  TriaQSfe3::consTria.Enregistre();
}
