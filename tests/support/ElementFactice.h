/*
 * Provides a boundary and an element with fixed or injected answers, to exercise the base classes
 * without any mechanics. The boundary keeps a class-wide count of live objects, which shows
 * whether code under test frees or duplicates boundaries. The element returns the vectors and
 * matrices that a test lent it through Borrowed(), and its setters write the inherited state
 * directly so that copies and accessors can be compared. Its geometry requests need a reference
 * element given at construction.
 */
#ifndef ELEMENTFACTICE_H
#define ELEMENTFACTICE_H

// Test kinds of the element base: an element kind that computes nothing, and a boundary
// element that counts its instances.

#include <string>

#include "boundary/ElFrontiere.h"
#include "containers/List_io.h"
#include "elements/Element.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Enum_ddl.h"
#include "enums/Enum_type_pt_integ.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"
#include "reference_elements/ElemGeomC0.h"
#include "reference_elements/GeomSeg.h"

// A boundary element of two nodes; counts the live instances.
class FrontFactice : public ElFrontiere
{
 public:
  // The count rises after the base is built, so a base constructor that throws leaves it
  // unchanged, as no destructor runs then.
  FrontFactice(const Tableau<Noeud*>& tab, const DdlElement& ddl) : ElFrontiere(tab, ddl, tab.Taille()) { ++vivants; }
  // Copies must be counted too, since each one is later subtracted by the destructor: one object
  // and its copy give 2, then 0 once both are gone. With the implicit copy constructor the count
  // would end at -1.
  FrontFactice(const FrontFactice& a) : ElFrontiere(a) { ++vivants; }
  ~FrontFactice() override { --vivants; }
  std::string TypeFrontiere() const override { return "FrontFactice"; }
  // One segment serves every boundary, whatever nodes it was given.
  ElemGeomC0& ElementGeometrique() const override
  {
    static GeomSeg seg(1, 2, PTI_GAUSS);
    return seg;
  }
  // The caller owns the new object, which counts as live until it is deleted.
  ElFrontiere* NevezElemFront() const override { return new FrontFactice(*this); }
  ElFrontiere* NevezElemFront(const Tableau<Noeud*>& tab, const DdlElement& ddl) const override
  {
    return new FrontFactice(tab, ddl);
  }
  // No geometry of its own: the projection and tangent operations do nothing.
  Coordonnee Ref() override { return Coordonnee(); }
  // Sets indic to 0 so that the caller reads a definite value; the line and the plane keep what
  // they held.
  void TangentRef(Droite&, Plan&, int& indic) override { indic = 0; }
  void Tangent(const Coordonnee&, Coordonnee&, Droite&, Plan&, int& indic) override { indic = 0; }
  void AutreTangent(Droite&, Plan&, int& indic) override { indic = 0; }
  bool InSurf(const double&) const override { return true; }
  Tableau<Coordonnee>* DernierTangent(Droite&, Plan&, int& indic, bool) override
  {
    indic = 0;
    return nullptr;
  }
  void Affiche(Enum_dure) const override {}
  // Answers false for any point and leaves the double unwritten, as does the version at t+dt.
  bool BonCote_t(const Coordonnee&, double&) const override { return false; }
  bool BonCote_tdt(const Coordonnee&, double&) const override { return false; }
  const Vecteur& Phi() override { return ElementGeometrique().Phi(1); }
  Tableau<ElFrontiere*>& Frontiere() override { return tabfront; }
  Met_abstraite* Metrique() override { return nullptr; }
  void Lecture_base_info_ElFrontiere_pour_projection(std::istream&) override {}
  void Ecriture_base_info_ElFrontiere_pour_projection(std::ostream&) override {}
  // Shared by the whole process and not reset between tests, so compare it with its value before
  // the test rather than with 0.
  static inline int vivants = 0;  // live instances
};

// An element kind that computes nothing: it holds a reference element (not owned, may be
// null) and the name of its class, counts its ConstTabDdl calls and opens the protected
// data to the tests.
class ElementFactice : public Element
{
 public:
  // The address ref is stored as it is, so the reference element must outlive this element and its
  // copies.
  ElementFactice(int mail, int num, Enum_interpol interpol, Enum_geom geom, EnumElemTypeProblem pb,
                 const std::string& infos, ElemGeomC0* ref = nullptr, const std::string& nom = "ElementFactice")
      : Element(mail, num, interpol, geom, pb, infos), nom_classe(nom), geom_ref(ref)
  {
  }
  // No kind.
  ElementFactice(int mail, int num) : Element(mail, num), nom_classe("ElementFactice"), geom_ref(nullptr) {}
  // The kind given by its names.
  ElementFactice(int mail, int num, const Tableau<Noeud*>& tab, const std::string& interpol, const std::string& geom,
                 const std::string& pb, const std::string& infos)
      : Element(mail, num, tab, interpol, geom, pb, infos), nom_classe("ElementFactice"), geom_ref(nullptr)
  {
  }
  // Member by member: the copy shares geom_ref with its source and also takes its call count, so a
  // copy of an element with 3 calls starts at 3.
  ElementFactice(const ElementFactice&) = default;
  ElementFactice& operator=(const ElementFactice&) = default;

  std::string nom_classe;      // class of the kind that built it
  ElemGeomC0* geom_ref;        // reference element; not owned
  // A derived kind that overrides ConstTabDdl() without calling this class's version leaves the
  // count unchanged.
  int nb_ConstTabDdl = 0;      // calls of ConstTabDdl
  DdlElement ddl;              // empty layout

  // ---- the protected data, for the tests
  void Borrowed(Vecteur* r, Mat_pleine* k, Mat_pleine* m)
  {
    // Only the addresses are kept, so the three objects must live as long as the element may hand
    // them out. A null comes back as null.
    residu = r;
    raideur = k;
    mat_masse = m;
  }
  Vecteur* Residu() const { return residu; }
  // Gives the element's own table by reference, so a test can fill or empty it in place.
  Tableau<ElFrontiere*>& Tabb() { return tabb; }
  void Etats(int surf, int lin, int point, int posi_lin, int posi_point)
  {
    // The values are stored without any check, which lets a test set combinations that ordinary
    // calls might not reach.
    ind_front_surf = surf;
    ind_front_lin = lin;
    ind_front_point = point;
    posi_tab_front_lin = posi_lin;
    posi_tab_front_point = posi_point;
  }
  int Ind_front_surf() const { return ind_front_surf; }
  int Ind_front_lin() const { return ind_front_lin; }
  int Ind_front_point() const { return ind_front_point; }
  int Drapeau() const { return drapeau_calcul_precis; }
  void Change_volume(double v) { volume = v; }
  // One volume integral of value v, with its four tables.
  void Ajoute_integrale(double v)
  {
    // Replaces the table rather than extending it: after calls with 2 and then 5 there is one
    // integral, of value 5.
    integ_vol_typeQuel.Reset(new Tableau<TypeQuelconque>(1, TypeQuelconque(CONTRAINTE_MISES, X1, Grandeur_scalaire_double(v))));
    // Must follow the line above, so that the table at t is set from the new one.
    integ_vol_typeQuel_t = integ_vol_typeQuel;
    // The single index is 1, the position of the only integral, as these tables are numbered from
    // 1.
    index_Integ_vol_typeQuel.Reset(new Tableau<int>(1, 1));
    // Must name the same quantity as the value table, here CONTRAINTE_MISES.
    enu_integ_vol_TQ.Reset(new Tableau<TypeQuelconque_enum_etendu>(1, TypeQuelconque_enum_etendu(CONTRAINTE_MISES)));
  }
  bool A_integrales_vol() const
  {
    // True only when all four tables are present; two are tested on the members and two through
    // the base accessors, which checks those as well.
    return integ_vol_typeQuel_t.get() != nullptr && enu_integ_vol_TQ.get() != nullptr &&
           Integ_vol_typeQuel() != nullptr && Index_Integ_vol_typeQuel() != nullptr;
  }
  // Call Ajoute_integrale() first, because the table is dereferenced without a test.
  double Valeur_integrale() const { return (*Integ_vol_typeQuel())(1).Const_Grandeur_pointee()->GrandeurNumOrdre(1); }

  // ---- the kind's operations
  void LectureDonneesParticulieres(UtilLecture*, Tableau<Noeud*>*) override {}
  ResRaid Calcul_implicit(const ParaAlgoControle&) override { return ResRaid(); }
  // The same lent vector answers at t and at t+dt, and nothing is computed into it.
  Vecteur* CalculResidu_t(const ParaAlgoControle&) override { return residu; }
  Vecteur* CalculResidu_tdt(const ParaAlgoControle&) override { return residu; }
  Mat_pleine* CalculMatriceMasse(Enum_calcul_masse) override { return mat_masse; }
  Element* Complete(BlocGen&, LesFonctions_nD*) override { return nullptr; }
  void TdtversT() override {}
  void TversTdt() override {}
  ElemGeomC0& ElementGeometrique() const override
  {
    // Checked before the dereference because two of the constructors always leave geom_ref null
    // and the other does so by default. ElementGeometrique_const() and ElementGeometrie() pass
    // through here as well.
    KV_VERIF(geom_ref != nullptr, "\n pas d'element de reference ");
    return *geom_ref;
  }
  const ElemGeomC0& ElementGeometrique_const() const override { return ElementGeometrique(); }
  const DdlElement& TableauDdl() const override { return ddl; }
  List_io<Ddl_enum_etendu> Les_type_de_ddl_internes(bool) const override { return List_io<Ddl_enum_etendu>(); }
  double Erreur() override { return 0.; }
  void DefLoi(LoiAbstraiteGeneral*) override {}
  Element* Complet_Hourglass(LoiAbstraiteGeneral*, const BlocGen&) override { return this; }
  void Point_physique(const Coordonnee&, Coordonnee&, Enum_dure) override {}
  void Point_physique(const Coordonnee&, Tableau<Coordonnee>&) override {}
  ElemGeomC0& ElementGeometrie(Enum_ddl) const override { return ElementGeometrique(); }
  int NbGrandeurGene(Enum_ddl) const override { return 0; }
  // Gives 0 for any point, without writing through the second argument; the versions at t and t+dt
  // do the same.
  int Interne_0(const Coordonnee&, Coordonnee*) override { return 0; }
  int Interne_t(const Coordonnee&, Coordonnee*) override { return 0; }
  int Interne_tdt(const Coordonnee&, Coordonnee*) override { return 0; }
  void Info_com_Element(UtilLecture* entreePrinc, std::string& nom, Tableau<Noeud*>* tabMaillageNoeud) override
  {
    // The base routine does the work; this kind supplies only its current number of nodes.
    Info_com_El(Nombre_noeud(), entreePrinc, nom, tabMaillageNoeud);
  }
  int PointLePlusPres(Enum_dure, Enum_ddl, const Coordonnee&) override { return 0; }
  Coordonnee CoordPtInteg(Enum_dure, Enum_ddl, int, bool&) override { return Coordonnee(); }
  Coordonnee CoordPtIntFace(int, Enum_dure, int, bool&) override { return Coordonnee(); }
  Coordonnee CoordPtIntArete(int, Enum_dure, int, bool&) override { return Coordonnee(); }
  Tableau<double> Valeur_a_diff_temps(bool, Enum_dure, const List_io<Ddl_enum_etendu>&, int) override
  {
    return Tableau<double>();
  }
  bool SurfExiste(int) const override { return false; }
  bool AreteExiste(int) const override { return false; }
  void Initialisation_avant_chargement() override {}
  // The caller owns the copy. A derived kind must override this, or its copy would be a plain
  // ElementFactice without the derived behaviour.
  Element* Nevez_copie() const override { return new ElementFactice(*this); }
  // Only counts the call: the nodes receive no unknowns.
  void ConstTabDdl() override { ++nb_ConstTabDdl; }
};

#endif
