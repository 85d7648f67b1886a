#ifndef ELEMENT_H
#define ELEMENT_H

// The abstract finite element: what meshes, algorithms, loads, contact and output see of
// every element kind.
//
// An element holds its numbers, its nodes (owned by the mesh), its kind (geometry,
// interpolation, problem type, variant string), pointers to the residual, stiffness and
// mass storage that its kind shares among all its elements (borrowed, never freed here),
// its volume and volume integrals, its frontier elements (owned) and its bounding box.
//
// Kinds register themselves in a process-wide registry before main runs and are created
// only through the factory Choix_element, from their four keys (see Signature).

#include <iosfwd>
#include <list>
#include <string>

#include "boundary/ProprietaireFront.h"
#include "containers/PtrCopie.h"
#include "containers/Tableau.h"
#include "enums/EnumElemTypeProblem.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_interpol.h"
#include "geometry/DeuxCoordonnees.h"

class BaseB;
class BlocGen;
class Courbe1D;
class DdlElement;
class Ddl_enum_etendu;
class Deformation;
class DeuxEntiers;
class ElemGeomC0;
class ElFrontiere;
class Fonction_nD;
class LesFonctions_nD;
class LoiAbstraiteGeneral;
class Mat_pleine;
class Met_abstraite;
class Noeud;
class ParaAlgoControle;
class TypeQuelconque;
class TypeQuelconque_enum_etendu;
class UtilLecture;
class Vecteur;
template <class T> class List_io;
enum Enum_calcul_masse : int;
enum Enum_ddl : int;
enum Enum_dure : int;
enum Enum_PiPoCo : int;

class Element : public ProprietaireFront
{
 public:
  // ---------------------------------------------------------------------------------
  // Kinds and factory
  // ---------------------------------------------------------------------------------

  // The kind of an element: its four keys. Equal when the four fields are equal, the
  // variant string compared exactly.
  struct Signature
  {
    Enum_interpol id_interpol = RIEN_INTERPOL;
    Enum_geom id_geom = RIEN_GEOM;
    EnumElemTypeProblem id_problem = RIEN_PROBLEM;
    std::string infos_annexes;  // the variant string ("" for a standard kind)

    Signature() = default;
    Signature(Enum_interpol interpol, Enum_geom geom, EnumElemTypeProblem pb, const std::string& infos)
        : id_interpol(interpol), id_geom(geom), id_problem(pb), infos_annexes(infos)
    {
    }
    bool operator==(const Signature& a) const;
    bool operator!=(const Signature& a) const { return !(*this == a); }
  };

  // Abstract builder of one kind; each concrete class nests one (ConsHexa, ...) with one
  // static instance whose constructor registers the kind (see Enregistre_type).
  class ConstrucElement
  {
   public:
    virtual ~ConstrucElement() = default;
    // A new element of the kind, owned by the caller.
    virtual Element* NouvelElement(int num_maillage, int num_elt) = 0;
    // True when the kind may be used in the current space dimension.
    virtual bool Element_possible() = 0;
  };

  // One entry of the registry: the four keys and the kind's builder.
  struct NouvelleTypeElement
  {
    Enum_geom id_geom = RIEN_GEOM;
    Enum_interpol id_interpol = RIEN_INTERPOL;
    EnumElemTypeProblem id_problem = MECA_SOLIDE_DEFORMABLE;
    std::string infos_annexes;
    ConstrucElement* el = nullptr;  // not owned: a static object of the kind's class

    NouvelleTypeElement() = default;
    NouvelleTypeElement(Enum_geom geom, Enum_interpol interpol, EnumElemTypeProblem pb,
                        ConstrucElement* cons, const std::string& infos = "")
        : id_geom(geom), id_interpol(interpol), id_problem(pb), infos_annexes(infos), el(cons)
    {
    }
    // The five fields, the builder by identity.
    bool operator==(const NouvelleTypeElement& a) const;
    // The four keys only.
    bool MemeTypeElement(const NouvelleTypeElement& a) const;
  };

  // The registry, in registration order; built on first use, lives until the end of the
  // process.
  static std::list<NouvelleTypeElement>& listTypeElement();
  // Registration of a kind, called by the constructor of its builder: at a print level
  // above 3 writes "\n initialisation " and the class name, then appends the entry.
  static void Enregistre_type(const NouvelleTypeElement& nouv, const std::string& nom_classe);
  // Registers every element kind of the program, family by family; called once, at the
  // first look at the registry.
  static void Enregistre_types_du_programme();

  // A new element of the kind with these keys (the first registered wins), built with the
  // given mesh and element numbers; null when no kind matches. Owned by the caller.
  static Element* Choix_element(int num_maillage, int num_elt, Enum_geom geom, Enum_interpol interpol,
                                EnumElemTypeProblem pb, const std::string& infos);
  static Element* Choix_element(int num_maillage, int num_elt, const Signature& sig);
  // False when the first kind with these keys cannot be used in the current space
  // dimension; true for a kind that exists and can, or for no kind at all.
  static bool Possible_dans_la_dimension(Enum_geom geom, Enum_interpol interpol, EnumElemTypeProblem pb,
                                         const std::string& infos);
  // One new element (mesh 0, numbers 1, 2, ... without gaps) of every registered kind
  // possible in the current dimension, in registry order; owned by the caller. A kind
  // whose construction stops (ErrSortie) is left out, the error exit not counted.
  static Tableau<Element*> Info_commande_Element(UtilLecture* entreePrinc);

  // ---------------------------------------------------------------------------------
  // Records returned by the computations
  // ---------------------------------------------------------------------------------

  // A residual and a stiffness, both owned by the kind's shared storage.
  struct ResRaid
  {
    Vecteur* res = nullptr;
    Mat_pleine* raid = nullptr;
  };
  // The nodal stress and error recovery: right-hand sides and matrix, both owned by the
  // kind's shared storage.
  struct Er_ResRaid
  {
    Tableau<Vecteur*>* resErr = nullptr;
    Mat_pleine* raidErr = nullptr;
    // the share of the stress across the plane that a plane law holds (dimension 2), when
    // the element has one
    Vecteur* resSig33 = nullptr;
    Er_ResRaid() = default;
    Er_ResRaid(Tableau<Vecteur*>* r, Mat_pleine* m) : resErr(r), raidErr(m) {}
  };

  // Values marking a datum of a kind as not given (compared exactly).
  static constexpr double epaisseur_defaut = -0.9985857864376269;
  static constexpr double largeur_defaut = -0.9985871992383886;
  static constexpr double section_defaut = -0.9985886092191886;
  static constexpr double masse_volumique_defaut = -0.9985900163884616;
  // Internal elements (hourglass control) are numbered above this.
  static constexpr int num_elt_interne_mini = 1000000;

  // ---------------------------------------------------------------------------------
  // Construction
  // ---------------------------------------------------------------------------------

  // The first two arguments are always the mesh number and the element number. Without a
  // kind: RIEN_INTERPOL, RIEN_GEOM, RIEN_PROBLEM. Names are converted by the enumerations'
  // readers (an unknown name stops the run).
  Element(int num_maill, int num_id);
  Element(int num_maill, int num_id, const Tableau<Noeud*>& tab);
  Element(int num_maill, int num_id, Enum_interpol id_interp, Enum_geom id_geom,
          EnumElemTypeProblem id_prob, std::string info = "");
  Element(int num_maill, int num_id, const std::string& nom_interpol, const std::string& nom_geom,
          const std::string& nom_prob, std::string info = "");
  Element(int num_maill, int num_id, const Tableau<Noeud*>& tab, Enum_interpol id_interp,
          Enum_geom id_geom, EnumElemTypeProblem id_prob, std::string info = "");
  Element(int num_maill, int num_id, const Tableau<Noeud*>& tab, const std::string& nom_interpol,
          const std::string& nom_geom, const std::string& nom_prob, std::string info = "");
  // Same numbers, nodes, kind, volume, integrals (own copies), box; no frontiers and no
  // borrowed storage.
  Element(const Element& a);
  // Deletes the frontiers and the volume integrals.
  virtual ~Element();
  // Copies all but the mesh number and the borrowed pointers; the target's frontiers are
  // replaced by clones of the source's, at the same positions.
  Element& operator=(const Element& a);

  // ---------------------------------------------------------------------------------
  // Accessors
  // ---------------------------------------------------------------------------------

  int& Num_elt() { return num_elt; }
  int Num_elt_const() const { return num_elt; }
  void Change_num_elt(int n) { num_elt = n; }
  int Num_maillage() const { return num_maillage; }
  void Change_num_maillage(int n) { num_maillage = n; }
  Tableau<Noeud*>& Tab_noeud() { return tab_noeud; }
  const Tableau<Noeud*>& Tab_noeud_const() const { return tab_noeud; }
  int Nombre_noeud() const { return tab_noeud.Taille(); }

  // What its boundaries (Front) ask of it; the margin of their box is 0 here.
  Element* Element_front() override { return this; }
  int Num_elt_front() const override { return num_elt; }
  int Num_maillage_front() const override { return num_maillage; }
  bool Coord_t_front() const override;
  int Interne_front(Enum_dure temps, const Coordonnee& M) override;
  double Epaisseur_front(Enum_dure) override { return 0.; }
  // Number of node i; i outside 1..n stops the run.
  int Num_noeud(int i) const;
  // Node i; i outside 1..n stops the run.
  Noeud* Noeud_elt(int i);
  // Replaces node i (the table's bounds check applies).
  void Change_noeud(int i, Noeud* noe)
  {
    tab_noeud(i) = noe;
    Noeuds_changes();
  }
  // To call once the node table was changed in place (Tab_noeud()): the tables the kind
  // derives from it (own nodes of a patch, internal elements) follow.
  virtual void Noeuds_changes() {}
  // Replaces the first occurrence of ancien by nouveau; false when ancien is not held.
  bool Reaffectation_pointeur_noeud(Noeud* ancien, Noeud* nouveau);

  Enum_geom Id_geometrie() const { return id_geom; }
  Enum_interpol Id_interpolation() const { return id_interpol; }
  EnumElemTypeProblem Id_TypeProblem() const { return id_problem; }
  void Change_TypeProblem(EnumElemTypeProblem pb) { id_problem = pb; }
  // Names of the kind's enumerations.
  std::string Geometrie() const;
  std::string Interpolation() const;
  std::string TypeProblem() const;
  Signature Signature_element() const { return Signature(id_interpol, id_geom, id_problem, infos_annexes); }
  // Beam, plate or shell family of the kind.
  Enum_PiPoCo PoutrePlaqueCoque() const;
  double Volume() const { return volume; }
  const DeuxCoordonnees& RecupBoite_encombre_element() const { return boite_encombre; }
  bool Existe_frontiere() const { return tabb.Taille() != 0; }
  void Drapeau_preparation_calcul_precis(int niveau) { drapeau_calcul_precis = niveau; }
  // Tables of the two families of volume integrals (null when absent); valid until the
  // element is assigned or destroyed.
  const Tableau<TypeQuelconque>* Integ_vol_typeQuel() const { return integ_vol_typeQuel.get(); }
  const Tableau<int>* Index_Integ_vol_typeQuel() const { return index_Integ_vol_typeQuel.get(); }
  const Tableau<TypeQuelconque>* Integ_vol_t_typeQuel() const { return integ_vol_t_typeQuel.get(); }
  const Tableau<int>* Index_Integ_vol_t_typeQuel() const { return index_Integ_vol_t_typeQuel.get(); }

  // True when a is this element of the mesh described twice: same signature, same mesh,
  // and, slice by slice of the reference element, the same nodes in the same cyclic order
  // (forwards or backwards, from any start).
  bool Meme_signature_et_geometrie(const Element& a) const;
  // Prints the element on standard output at level n (1 to 4; each level also prints the
  // lower ones).
  void Affiche(int n) const;
  // Writes the element's example line into the command file being built when nom is
  // "commande" (the first nbne nodes of tabMaillageNoeud); true when it wrote.
  bool Info_com_El(int nbne, UtilLecture* entreePrinc, std::string& nom, Tableau<Noeud*>* tabMaillageNoeud);

  // ---------------------------------------------------------------------------------
  // Geometric measures
  // ---------------------------------------------------------------------------------

  // Recomputes the bounding box at the given time, grown by the active control
  // parameters' pre-localisation margins; valid until the next call.
  virtual DeuxCoordonnees& Boite_encombre_element(Enum_dure temps);
  // True when M lies in the box widened by |depass|; a dimension of M other than the
  // problem's or the box's stops the run.
  bool In_boite_emcombrement_elem(const Coordonnee& M, double depass = 0.) const;
  // Smallest distance between two nodes (case 1 only); a null one is reported and
  // replaced by ConstMath::petit.
  double LongueurGeometrique_mini(int cas) const;
  // Mean distance between two nodes (case 1 only); 0 under 2 nodes.
  double LongueurGeometrique_caracteristique(int cas) const;
  // Largest coordinate i over the nodes at the given time, never below 0.
  double Maxi_xi_noeud(int i, Enum_dure temps) const;
  // Volumes between the surface element and the three reference planes (surfaces in 3D
  // only, else empty); valid until the next call.
  Coordonnee& VolumePlan();

  // ---------------------------------------------------------------------------------
  // Frontiers (owned)
  // ---------------------------------------------------------------------------------

  // Deletes one frontier of the element; one lying in no present section stops the run.
  void SupprimeFront(ElFrontiere* elemFront);
  // Deletes every frontier; the table keeps its size (null entries) and offsets.
  void SupprimeFront();
  // Number within its kind of the frontier equal to front, and the kind; 0 and
  // RIEN_TYPE_GEOM when absent.
  int Num_frontiere(const ElFrontiere& front, Enum_type_geom& type);
  // Number within its kind of the frontier at position i of tabb; 0 outside the table.
  int Num_de_frontiere_dans_le_type(int i) const;
  // The frontier table (entries may be null), valid until the frontiers change; the
  // state of the face, edge, point sections (0 absent, 1 complete, 2 with null
  // entries); the positions before the edges and before the points.
  const Tableau<ElFrontiere*>& Tab_frontiere() const { return tabb; }
  int Ind_front_surf() const { return ind_front_surf; }
  int Ind_front_lin() const { return ind_front_lin; }
  int Ind_front_point() const { return ind_front_point; }
  int Posi_tab_front_lin() const { return posi_tab_front_lin; }
  int Posi_tab_front_point() const { return posi_tab_front_point; }

  // ---------------------------------------------------------------------------------
  // Virtual operations. Pure ones are implemented by every kind; the others have a base
  // body (an operation a kind does not support stops the run with its message).
  // ---------------------------------------------------------------------------------

  // Copy of the variant string.
  virtual std::string Infos_annexe() const { return infos_annexes; }
  // Base part of the completeness check: 1 when complete, else 0 with messages.
  virtual int TestComplet();
  // Releases transient storage; nothing here.
  virtual void Libere() {}
  // Reads the element's line of the mesh file (node numbers).
  virtual void LectureDonneesParticulieres(UtilLecture* entreePrinc, Tableau<Noeud*>* tabMaillageNoeud) = 0;
  // Residual and tangent stiffness.
  virtual ResRaid Calcul_implicit(const ParaAlgoControle& pa) = 0;
  // Residual on the geometry at t, at t+dt.
  virtual Vecteur* CalculResidu_t(const ParaAlgoControle& pa) = 0;
  virtual Vecteur* CalculResidu_tdt(const ParaAlgoControle& pa) = 0;
  // Mass matrix.
  virtual Mat_pleine* CalculMatriceMasse(Enum_calcul_masse type_calcul_masse) = 0;
  // Applies one element complement; the element when it used the block, else null.
  virtual Element* Complete(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD) = 0;
  // Anisotropy frames of the points; the base stops.
  virtual void Mise_a_jour_repere_anisotropie(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD);
  // Commit and roll back of the element's state.
  virtual void TdtversT() = 0;
  virtual void TversTdt() = 0;
  // The kind's reference element, shared by every element of the kind.
  virtual ElemGeomC0& ElementGeometrique() const = 0;
  virtual const ElemGeomC0& ElementGeometrique_const() const = 0;
  // Reverses the node order (cas 0) or when the initial Jacobians are negative (cas 1);
  // true when reversed. The base stops (not available).
  virtual bool Modif_orient_elem(int cas);
  // Unit normal at a node of a surface element: 1 computed, 2 no normal for this kind in
  // this dimension, 0 cannot be computed. The base stops (not available).
  virtual int CalculNormale_noeud(Enum_dure temps, const Noeud& noe, Coordonnee& N);
  // Nodal stress and error recovery; the base stops.
  virtual Er_ResRaid ContrainteAuNoeud_ResRaid();
  virtual Er_ResRaid ErreurAuNoeud_ResRaid();
  // The element's degrees of freedom.
  virtual const DdlElement& TableauDdl() const = 0;
  // Scalar results the element offers.
  virtual List_io<Ddl_enum_etendu> Les_type_de_ddl_internes(bool absolue) const = 0;
  // Typed results offered by the element, a face, an edge; the base stops (not available).
  virtual List_io<TypeQuelconque> Les_type_evolues_internes(bool absolue) const;
  virtual List_io<TypeQuelconque> Les_types_particuliers_internes(bool absolue) const;
  virtual List_io<TypeQuelconque> Les_type_quelconque_de_face(bool absolue) const;
  virtual List_io<TypeQuelconque> Les_type_quelconque_de_arete(bool absolue) const;
  // Put the primary degrees of freedom out of service and back; nothing here.
  virtual void Inactive_ddl_primaire() {}
  virtual void Active_ddl_primaire() {}
  // The element's error estimate.
  virtual double Erreur() = 0;
  // Attaches a constitutive law.
  virtual void DefLoi(LoiAbstraiteGeneral* loi) = 0;
  // Hourglass set-up; returns the element.
  virtual Element* Complet_Hourglass(LoiAbstraiteGeneral* loi, const BlocGen& bloc) = 0;
  // Physical point of local coordinates theta at one time, or at every stored time (as
  // many as tabM has entries).
  virtual void Point_physique(const Coordonnee& theta, Coordonnee& M, Enum_dure temps) = 0;
  virtual void Point_physique(const Coordonnee& theta, Tableau<Coordonnee>& tabM) = 0;
  // True when iteg is an integration point of the family of enu.
  virtual bool Existe_pt_integ(int iteg, Enum_ddl enu) const;
  // Number of integration points of the family of enu.
  virtual int NbPtInteg(Enum_ddl enu) const;
  // Reference element of the family of enu (valid for the life of the kind).
  virtual ElemGeomC0& ElementGeometrie(Enum_ddl enu) const = 0;
  // Number of generalised components of the family of enu.
  virtual int NbGrandeurGene(Enum_ddl enu) const = 0;
  // Points over the surface and through the thickness (shells and beams); 0 here.
  virtual int NbPtIntegSurface(Enum_ddl) const { return 0; }
  virtual int NbPtIntegEpaiss(Enum_ddl) const { return 0; }
  virtual const ElemGeomC0* ElementGeometrieSurface(Enum_ddl) const { return nullptr; }
  virtual const ElemGeomC0* ElementGeometrieEpaiss(Enum_ddl) const { return nullptr; }
  // Whether M lies inside the element at 0, t, t+dt (theta: its local coordinates when
  // not null).
  virtual int Interne_0(const Coordonnee& M, Coordonnee* theta) = 0;
  virtual int Interne_t(const Coordonnee& M, Coordonnee* theta) = 0;
  virtual int Interne_tdt(const Coordonnee& M, Coordonnee* theta) = 0;
  // Example element of the command-file builder (uses Info_com_El).
  virtual void Info_com_Element(UtilLecture* entreePrinc, std::string& nom, Tableau<Noeud*>* tabMaillageNoeud) = 0;
  // Printout of the point results; the base stops (not available).
  virtual void AfficheVarDual(std::ostream& sort, Tableau<std::string>& valeurs_a_imprimer);
  // Integration-point geometry.
  virtual int PointLePlusPres(Enum_dure temps, Enum_ddl enu, const Coordonnee& M) = 0;
  virtual Coordonnee CoordPtInteg(Enum_dure temps, Enum_ddl enu, int iteg, bool& erreur) = 0;
  virtual Coordonnee CoordPtIntFace(int num_face, Enum_dure temps, int iteg, bool& erreur) = 0;
  virtual Coordonnee CoordPtIntArete(int num_arete, Enum_dure temps, int iteg, bool& erreur) = 0;
  // Whether the views at the points (Valeur_a_diff_temps, ValTensorielle_a_diff_temps)
  // are available; a kind without them has its views refused when they are asked.
  virtual bool Vues_aux_points_possibles() const { return true; }
  // Scalar values at point iteg.
  virtual Tableau<double> Valeur_a_diff_temps(bool absolue, Enum_dure temps,
                                              const List_io<Ddl_enum_etendu>& enu, int iteg) = 0;
  // Typed values; the base stops (not available).
  virtual void ValTensorielle_a_diff_temps(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& enu, int iteg);
  virtual void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, int iteg);
  virtual void Grandeur_particuliere_face(bool absolue, List_io<TypeQuelconque>& liTQ, int face, int iteg);
  virtual void Grandeur_particuliere_arete(bool absolue, List_io<TypeQuelconque>& liTQ, int arete, int iteg);
  // Transfer of point values to the nodes; the base stops (not available).
  virtual void TransfertAjoutAuNoeuds(const List_io<Ddl_enum_etendu>& lietendu,
                                      const Tableau<Tableau<double> >& tab_val, int cas);
  virtual void TransfertAjoutAuNoeuds(const Tableau<List_io<TypeQuelconque> >& tab_liQ,
                                      List_io<TypeQuelconque>& liQ_travail, int cas);
  virtual void Accumul_aux_noeuds(const List_io<Ddl_enum_etendu>& lietendu, List_io<TypeQuelconque>& liQ, int cas);
  // Frontiers: all of the kind's sections, or one point, edge or face (null beyond the
  // count); the base stops (not available).
  virtual const Tableau<ElFrontiere*>& Frontiere(bool force);
  virtual ElFrontiere* Frontiere_points(int num, bool force);
  virtual ElFrontiere* Frontiere_lineique(int num, bool force);
  virtual ElFrontiere* Frontiere_surfacique(int num, bool force);
  // Whether face i, edge i exists.
  virtual bool SurfExiste(int num) const = 0;
  virtual bool AreteExiste(int num) const = 0;
  // (Boite_encombre_element, above.)
  // Zeroes the per-element load records before a load evaluation.
  virtual void Initialisation_avant_chargement() = 0;

  // Loads: explicit at t, explicit at t+dt, implicit. The base of each stops (a kind that
  // does not override one does not support that load). An explicit form returns the
  // load storage the element borrows from its kind (below), valid until the next
  // computation of an element of the same kind: a caller that keeps it longer copies it.
  virtual const Vecteur& SM_charge_surfacique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                                  const ParaAlgoControle& pa);
  virtual const Vecteur& SM_charge_surfacique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                                    const ParaAlgoControle& pa);
  virtual ResRaid SMR_charge_surfacique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                          const ParaAlgoControle& pa);
  virtual const Vecteur& SM_charge_pression_E_t(double pression, Fonction_nD* pt_fonct, int numFace,
                                                const ParaAlgoControle& pa);
  virtual const Vecteur& SM_charge_pression_E_tdt(double pression, Fonction_nD* pt_fonct, int numFace,
                                                  const ParaAlgoControle& pa);
  virtual ResRaid SMR_charge_pression_I(double pression, Fonction_nD* pt_fonct, int numFace,
                                        const ParaAlgoControle& pa);
  virtual const Vecteur& SM_charge_presUniDir_E_t(const Coordonnee& presUniDir, Fonction_nD* pt_fonct, int numFace,
                                                  const ParaAlgoControle& pa);
  virtual const Vecteur& SM_charge_presUniDir_E_tdt(const Coordonnee& presUniDir, Fonction_nD* pt_fonct, int numFace,
                                                    const ParaAlgoControle& pa);
  virtual ResRaid SMR_charge_presUniDir_I(const Coordonnee& presUniDir, Fonction_nD* pt_fonct, int numFace,
                                          const ParaAlgoControle& pa);
  virtual const Vecteur& SM_charge_lineique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                const ParaAlgoControle& pa);
  virtual const Vecteur& SM_charge_lineique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                  const ParaAlgoControle& pa);
  virtual ResRaid SMR_charge_lineique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                        const ParaAlgoControle& pa);
  virtual const Vecteur& SM_charge_lineique_Suiv_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                     const ParaAlgoControle& pa);
  virtual const Vecteur& SM_charge_lineique_Suiv_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                       const ParaAlgoControle& pa);
  virtual ResRaid SMR_charge_lineique_Suiv_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                             const ParaAlgoControle& pa);
  // volume_finale: true, the density is per unit current volume; false, per unit initial
  // volume.
  virtual const Vecteur& SM_charge_volumique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct,
                                                 const ParaAlgoControle& pa, bool volume_finale);
  virtual const Vecteur& SM_charge_volumique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct,
                                                   const ParaAlgoControle& pa, bool volume_finale);
  virtual ResRaid SMR_charge_volumique_I(const Coordonnee& force, Fonction_nD* pt_fonct,
                                         const ParaAlgoControle& pa, bool volume_finale);
  // N: unit direction, poidvol: weight per unit volume of the liquid, A: a point of the
  // free surface.
  virtual const Vecteur& SM_charge_hydrostatique_E_t(const Coordonnee& N, double poidvol, int numFace,
                                                     const Coordonnee& A, const ParaAlgoControle& pa,
                                                     bool sans_limitation);
  virtual const Vecteur& SM_charge_hydrostatique_E_tdt(const Coordonnee& N, double poidvol, int numFace,
                                                       const Coordonnee& A, const ParaAlgoControle& pa,
                                                       bool sans_limitation);
  virtual ResRaid SMR_charge_hydrostatique_I(const Coordonnee& N, double poidvol, int numFace,
                                             const Coordonnee& A, const ParaAlgoControle& pa,
                                             bool sans_limitation);
  virtual const Vecteur& SM_charge_hydrodynamique_E_t(Courbe1D* frot_fluid, const double& poidvol,
                                                      Courbe1D* coef_aero_n, int numFace, const double& coef_mul,
                                                      Courbe1D* coef_aero_t, const ParaAlgoControle& pa);
  virtual const Vecteur& SM_charge_hydrodynamique_E_tdt(Courbe1D* frot_fluid, const double& poidvol,
                                                        Courbe1D* coef_aero_n, int numFace, const double& coef_mul,
                                                        Courbe1D* coef_aero_t, const ParaAlgoControle& pa);
  virtual ResRaid SMR_charge_hydrodynamique_I(Courbe1D* frot_fluid, const double& poidvol,
                                              Courbe1D* coef_aero_n, int numFace, const double& coef_mul,
                                              Courbe1D* coef_aero_t, const ParaAlgoControle& pa);

  // Restart record of the element, case 1 (first save) or 2 (each saved increment); the
  // base writes and reads the common part alone (bodies in Element_base_info.cc).
  virtual void Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas);
  virtual void Ecriture_base_info(std::ostream& sort, int cas);
  // The part common to all elements, which every kind's record begins with: the
  // connectivity; in case 2 also the volume and the values at t of the volume integrals.
  // Reading case 1 re-links the nodes from tabMaillageNoeud (the mesh's nodes by number);
  // case 2 checks the connectivity. Another case, a wrong connectivity or keyword stops the
  // run; an integral of a scalar quantity the element does not hold is added (index -1),
  // one of a function stops.
  void Ecri_bas_inf_element(std::ostream& sort, int cas);
  void Lect_bas_inf_element(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas);
  // Completion of a new element from the incomplete quadratic, the linear element it
  // replaces; returns the nodes created (numbered from num_noeud_max + 1). The base
  // stops for a QUADRACOMPL, a QUADRATIQUE element, and returns an empty list otherwise.
  virtual std::list<Noeud*> Construct_from_imcomplet(const Element& elem, std::list<DeuxEntiers>& li_bornes,
                                                     int num_noeud_max);
  virtual std::list<Noeud*> Construct_from_lineaire(const Element& elem, std::list<DeuxEntiers>& li_bornes,
                                                    int num_noeud_max);
  // A new copy of the element, owned by the caller.
  virtual Element* Nevez_copie() const = 0;
  // Rebuilds the element's degrees of freedom from its nodes.
  virtual void ConstTabDdl() = 0;
  // What must go with the deletion of all frontiers, of one; nothing here.
  virtual void Prise_en_compte_des_consequences_suppression_tous_frontieres() {}
  virtual void Prise_en_compte_des_consequences_suppression_une_frontiere(ElFrontiere*) {}

  // ---- boundary set-up
  // Every frontier deleted (with its consequences), then a face section of nb null entries
  // marked incomplete and no other section: the faces are then built one by one with
  // Frontiere_surfacique(k, true).
  void Faces_vides(int nb);

 protected:
  // Reads nbne node numbers of the mesh's table (a list may go on at the next records);
  // an unknown number, a word that is not a number or a number left over on the record
  // stops, naming the class.
  void Lecture_noeuds(UtilLecture* entreePrinc, Tableau<Noeud*>* tabMaillageNoeud, int nbne, const char* classe);
  // The reading error of this element's record (file, line, record, the reason).
  [[noreturn]] void Refuse_enregistrement(UtilLecture* entreePrinc, const char* classe, const std::string& enregistrement,
                                          const std::string& fichier, int ligne, const std::string& raison);

  int num_elt;                      // number within the mesh; -3: no number
  int num_maillage;                 // number of the owning mesh
  Tableau<Noeud*> tab_noeud;        // nodes in the kind's order; owned by the mesh
  Enum_interpol id_interpol;        // RIEN_INTERPOL when not set
  Enum_geom id_geom;                // RIEN_GEOM when not set
  EnumElemTypeProblem id_problem;   // RIEN_PROBLEM when not set
  std::string infos_annexes;        // variant string ("" for a standard kind)

  // Borrowed from the kind's shared storage (null until set); never freed here. Valid
  // until the next element of the same kind computes.
  Vecteur* residu;                     // element residual
  Mat_pleine* raideur;                 // element stiffness
  Tableau<Vecteur*>* res_extA;         // load residuals of the edges
  Tableau<Mat_pleine*>* raid_extA;     // load stiffnesses of the edges
  Tableau<Vecteur*>* res_extS;         // load residuals of the faces
  Tableau<Mat_pleine*>* raid_extS;     // load stiffnesses of the faces
  Tableau<Vecteur*>* res_extN;         // load residuals of the point frontiers
  Tableau<Mat_pleine*>* raid_extN;     // load stiffnesses of the point frontiers
  Mat_pleine* mat_masse;               // element mass matrix

  double volume;           // the element's volume, 0 at construction
  double volume_t = 0.;    // its value at the last commit (or read), which a roll back gives back
  Coordonnee volumePlan;   // volumes to the reference planes; dimension 0 when not computed

  // Volume integrals and volume-and-time integrals: the four tables of a family exist
  // together or not at all; entry i of each describes integral i. Owned.
  PtrCopie<Tableau<TypeQuelconque> > integ_vol_typeQuel;     // current values
  PtrCopie<Tableau<TypeQuelconque> > integ_vol_typeQuel_t;   // values at t
  PtrCopie<Tableau<int> > index_Integ_vol_typeQuel;          // activity flags
  PtrCopie<Tableau<TypeQuelconque_enum_etendu> > enu_integ_vol_TQ;  // identifiers
  PtrCopie<Tableau<TypeQuelconque> > integ_vol_t_typeQuel;
  PtrCopie<Tableau<TypeQuelconque> > integ_vol_t_typeQuel_t;
  PtrCopie<Tableau<int> > index_Integ_vol_t_typeQuel;
  PtrCopie<Tableau<TypeQuelconque_enum_etendu> > enu_integ_vol_t_TQ;

  // Frontiers, owned: faces (1..posi_tab_front_lin), edges (..posi_tab_front_point),
  // points (after); entries may be null.
  Tableau<ElFrontiere*> tabb;
  int ind_front_lin;         // edge section: 0 absent, 1 complete, 2 incomplete
  int ind_front_surf;        // face section, likewise
  int ind_front_point;       // point section, likewise
  int posi_tab_front_lin;    // entries of tabb before the edges
  int posi_tab_front_point;  // entries of tabb before the points

  DeuxCoordonnees boite_encombre;  // bounding box (min corner, max corner); empty at first
  int drapeau_calcul_precis;       // precision-preparation level set by the algorithms

  // ---- frontier sections, for the element bases (bodies in Element_frontieres.cc)
  // Sections of tabb.
  enum Section_frontiere { SECTION_FACES = 1, SECTION_ARETES = 2, SECTION_POINTS = 3 };
  // A new frontier num of a section, owned by the caller; the base stops (not available).
  virtual ElFrontiere* Nouvelle_frontiere(int section, int num);
  // Builds whole sections of frontiers into tabb (through Nouvelle_frontiere) and returns
  // it. cas: 0 faces, edges and points; 1 faces; 2 edges; 3 points; 4 faces and edges; 5
  // faces and points; 6 edges and points; another value none. force: every frontier is
  // deleted first. Without force, nothing is built while any section exists.
  Tableau<ElFrontiere*>& Frontieres_par_sections(int cas, bool force);
  // The frontier num of a section, built when its section is absent (the section is then
  // inserted in its place) or, with force, when its entry is null; null when num is out of
  // the section's count. faces_par_aretes: the faces are counted as the edges of the
  // reference element (axisymmetric faces).
  ElFrontiere* Frontiere_de_section(int section, int num, bool force, bool faces_par_aretes);
  // Nodes and layout of the frontier on local nodes loc (in that order), or on node k
  // when loc is null.
  void Noeuds_et_ddl_frontiere(const Tableau<int>* loc, int k, Tableau<Noeud*>& tab, DdlElement& ddl) const;
  // The face and edge strain computers (owned, null entries allowed) that go with the
  // deletion of all frontiers, of one.
  void Supprime_defos_frontieres(Tableau<Deformation*>& faces, Tableau<Deformation*>& aretes);
  void Supprime_defo_frontiere(ElFrontiere* elemFront, Tableau<Deformation*>& faces,
                               Tableau<Deformation*>& aretes);

  // ---- element complements, for the element bases (bodies in Element_complements.cc)
  // The block holds at least nb_noms names and nb_val reals, else the run stops naming it,
  // lieu ending the message.
  void Verif_bloc_complement(const BlocGen& bloc, int nb_noms, int nb_val, const char* lieu) const;
  // Adds, or updates the index of, the volume integral (et_temps false) or the
  // volume-and-time integral (true) the block describes: names 2 to 4 the kind of quantity
  // ("un_ddl_etendu_" or "une_fonction_nD_"; another kind adds nothing), the quantity and
  // the integral, value 1 the index. lieu ends the messages.
  void Ajoute_integrale_volume(const BlocGen& bloc, LesFonctions_nD* lesFonctionsnD, bool et_temps,
                               const char* lieu);

  // ---- geometry at the nodes, for the element bases (bodies in Element_mesures.cc)
  // Natural base at temps (0, t or t+dt) at local node k, from the metric met; null for
  // another time. Valid until met computes again.
  const BaseB* Base_naturelle_au_noeud(Met_abstraite& met, Enum_dure temps, int k);
  // Unit normal N at node noe (same number and mesh) of a surface element, from the metric
  // met: 1 when computed, 0 (N emptied) when the base gives no direction. A node that is
  // not the element's stops the run, lieu_noeud ending the message; a time other than 0,
  // t, t+dt stops it, lieu_temps ending the message.
  int Normale_au_noeud(Met_abstraite& met, Enum_dure temps, const Noeud& noe, Coordonnee& N,
                       const char* lieu_noeud, const char* lieu_temps);
  // Smallest distance at temps between two of the first nb nodes (all when nb is 0). A
  // time other than 0, t, t+dt stops the run, lieu_temps ending the message; a null one
  // is reported, lieu_nulle naming the caller, and replaced by ConstMath::petit.
  double Longueur_arete_mini(Enum_dure temps, int nb, const char* lieu_temps, const char* lieu_nulle) const;

 private:
  // Common end of the constructors: borrowed pointers null, no frontier, no integral.
  void Init_commun();
  // Deletes every frontier and sets the entries to null (no consequence hook).
  void Efface_frontieres();
};

// "element_finis_de_signature: " then the problem type, geometry, interpolation names and
// the variant string, separated by " ", without a line end.
std::ostream& operator<<(std::ostream& sort, const Element::Signature& a);

#endif
