#ifndef ELEMSOLIDE_H
#define ELEMSOLIDE_H

// Base of the volume elements of 3D mechanics (hexahedra, tetrahedra, pentahedra).
// ElemMeca carries the integration loops, point states, laws and energies; ElemSolide adds
// what the families of volume elements share: everything that is the same for all
// elements of one concrete kind (reference elements, layouts, metric, work tensors, result
// storage) is built once per kind in the family's shared-data record (a DonnComSolide),
// reached through the kind's UneFois record, and sized by the kind's NombresConstruire
// counts (all three static members of the concrete class, see SolideType). An element
// instance holds only its nodes, its strain objects and its point states.
//
// A family (HexaMemb, TetraMemb, PentaMemb) gives its description (Famille), its
// reference elements and shared-data record (Nouvel_element_reference, Def_DonneeCommune)
// and its boundary classes (new_frontiere_lin, new_frontiere_surf).
//
// Results (residual, stiffness, mass, smoothing system) are returned by pointer into the
// kind's shared storage: valid until the next element of the same kind computes.

#include <iosfwd>
#include <list>
#include <string>

#include "elements/ElemMeca.h"
#include "points/LesPtIntegMecaInterne.h"
#include "elements/solid/DonnComSolide.h"

class ElemSolide : public ElemMeca
{
 public:
  // What tells a family from the others, besides its records and boundary classes.
  struct Famille
  {
    Enum_geom geometrie;                // HEXAEDRE, TETRAEDRE or PENTAEDRE
    int nb_faces;                       // faces of the element
    int nb_aretes;                      // edges of the element
    const char* classe;                 // the family's class name, in messages
    const char* element;                // the element, in the message of missing nodes
    const char* lois;                   // the elements, in the message of a wrong law
    const char* sortie;                 // suffix of the output counter's name, in messages
    const char* hourglass_lineaire;     // variant of the hourglass internal element: linear kinds
    const char* hourglass_quadratique;  // and quadratic ones
  };

  // Copies the ElemMeca part, the kind records and the point states and points the result
  // storage at the kind's shared data; the source must hold the shared data.
  ElemSolide(const ElemSolide& a);
  ElemSolide& operator=(const ElemSolide&) = delete;
  ~ElemSolide() override;

  // ---- element base operations
  int TestComplet() override;
  void Libere() override;
  // Reads nbne node numbers (a list may continue on the next records), then ConstTabDdl.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, Tableau<Noeud*>* tabMaillageNoeud) override;
  Element* Complete(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD) override;
  ElemGeomC0& ElementGeometrique() const override { return *doCoMemb().elemGeom; }
  const ElemGeomC0& ElementGeometrique_const() const override { return *doCoMemb().elemGeom; }
  const DdlElement& TableauDdl() const override { return doCoMemb().tab_ddl; }
  // Attaches a mechanical, thermo-physical or friction law (by its category).
  void DefLoi(LoiAbstraiteGeneral* loi) override;
  // Hourglass set-up (body in ElemSolide_resultats.cc): off in the kinds without a
  // hourglass reference element; in the others an internal element of the family's fully
  // integrated sibling of the same interpolation (Famille), never of the host's own kind,
  // whose work storage it would share.
  Element* Complet_Hourglass(LoiAbstraiteGeneral* loi, const BlocGen& bloc) override;
  void Info_com_Element(UtilLecture* entreePrinc, std::string& nom, Tableau<Noeud*>* tabMaillageNoeud) override;
  // The faces as frontiers (faces only; force: deleted and built again first).
  const Tableau<ElFrontiere*>& Frontiere(bool force) override { return Frontiere_elemeca(1, force); }
  bool SurfExiste(int num) const override { return num >= 1 && num <= famille->nb_faces; }
  bool AreteExiste(int num) const override { return num >= 1 && num <= famille->nb_aretes; }
  // Gives every node the X1..X3 it lacks (those it has keep their values).
  void ConstTabDdl() override;
  int Dim_sig_eps() const override { return 3; }

  // ---- computations (the results live in the kind's shared storage)
  Vecteur* CalculResidu_t(const ParaAlgoControle& pa) override { return CalculResidu(false, pa); }
  Vecteur* CalculResidu_tdt(const ParaAlgoControle& pa) override { return CalculResidu(true, pa); }
  ResRaid Calcul_implicit(const ParaAlgoControle& pa) override;
  Mat_pleine* CalculMatriceMasse(Enum_calcul_masse type_calcul_masse) override;
  void TdtversT() override;
  void TversTdt() override;
  // Restart record: the mechanical section, then the point states (case 1 also rebuilds
  // the nodes' X1..X3 after re-linking them). Bodies in ElemSolide_resultats.cc.
  void Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void Inactive_ddl_primaire() override;
  void Active_ddl_primaire() override;
  // Physical point of local coordinates theta at one time (TEMPS_0, TEMPS_t, TEMPS_tdt;
  // another leaves M as it is), or at 0 [, t [, t+dt]] after the size of tabM (1 to 3;
  // another size leaves tabM as it is).
  void Point_physique(const Coordonnee& theta, Coordonnee& M, Enum_dure temps) override;
  void Point_physique(const Coordonnee& theta, Tableau<Coordonnee>& tabM) override;
  int PointLePlusPres(Enum_dure temps, Enum_ddl enu, const Coordonnee& M) override;
  Coordonnee CoordPtInteg(Enum_dure temps, Enum_ddl enu, int iteg, bool& erreur) override;
  // Values at point iteg; stops before any computation of the kind.
  Tableau<double> Valeur_a_diff_temps(bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu,
                                      int iteg) override;
  double Long_arrete_mini_sur_c(Enum_dure temps) override;
  // Stress degrees of freedom SIG11..SIG13 at the nodes: added free with value 0, out of
  // service, back in service; SIG11 alone back in service.
  void Plus_ddl_Sigma() override;
  void Inactive_ddl_Sigma() override;
  void Active_ddl_Sigma() override;
  void Active_premier_ddl_Sigma() override;
  const DdlElement& Tableau_de_Sig1() const override { return doCoMemb().tab_Err1Sig11; }
  // Prescribed stresses read from external data; point stresses at t in absolute axes
  // (the latter in ElemSolide_resultats.cc).
  void LectureContraintes(UtilLecture* entreePrinc) override;
  void ContraintesAbsolues(Tableau<Vecteur>& tabSig) override;

  // ---- loads on a face, an edge, the volume (bodies in ElemSolide_charges.cc): each
  // zeroes the kind's load storage of the entity, prepares the entity's strain computer and
  // hands over to the ElemMeca integrator with the reference element of the face or edge
  // (by its number); the result lives in the kind's shared storage.
  const Vecteur& SM_charge_surfacique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                          const ParaAlgoControle& pa) override;
  const Vecteur& SM_charge_surfacique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                            const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_surfacique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                  const ParaAlgoControle& pa) override;
  const Vecteur& SM_charge_pression_E_t(double pression, Fonction_nD* pt_fonct, int numFace,
                                        const ParaAlgoControle& pa) override;
  const Vecteur& SM_charge_pression_E_tdt(double pression, Fonction_nD* pt_fonct, int numFace,
                                          const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_pression_I(double pression, Fonction_nD* pt_fonct, int numFace,
                                const ParaAlgoControle& pa) override;
  // Force per unit area F0 given in the initial configuration that follows the face: its
  // components on the initial face base and normal are put back on the current ones, its
  // magnitude kept.
  const Vecteur& SM_charge_presUniDir_E_t(const Coordonnee& presUniDir, Fonction_nD* pt_fonct, int numFace,
                                          const ParaAlgoControle& pa) override;
  const Vecteur& SM_charge_presUniDir_E_tdt(const Coordonnee& presUniDir, Fonction_nD* pt_fonct, int numFace,
                                            const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_presUniDir_I(const Coordonnee& presUniDir, Fonction_nD* pt_fonct, int numFace,
                                  const ParaAlgoControle& pa) override;
  const Vecteur& SM_charge_lineique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                        const ParaAlgoControle& pa) override;
  const Vecteur& SM_charge_lineique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                          const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_lineique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                const ParaAlgoControle& pa) override;
  const Vecteur& SM_charge_volumique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa,
                                         bool volume_finale) override;
  const Vecteur& SM_charge_volumique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa,
                                           bool volume_finale) override;
  ResRaid SMR_charge_volumique_I(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa,
                                 bool volume_finale) override;
  const Vecteur& SM_charge_hydrostatique_E_t(const Coordonnee& N, double poidvol, int numFace, const Coordonnee& A,
                                             const ParaAlgoControle& pa, bool sans_limitation) override;
  const Vecteur& SM_charge_hydrostatique_E_tdt(const Coordonnee& N, double poidvol, int numFace, const Coordonnee& A,
                                               const ParaAlgoControle& pa, bool sans_limitation) override;
  ResRaid SMR_charge_hydrostatique_I(const Coordonnee& N, double poidvol, int numFace, const Coordonnee& A,
                                     const ParaAlgoControle& pa, bool sans_limitation) override;
  // ---- hydrodynamic loads on face numFace (bodies in ElemSolide_charges.cc)
  const Vecteur& SM_charge_hydrodynamique_E_t(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                              int numFace, const double& coef_mul, Courbe1D* coef_aero_t,
                                              const ParaAlgoControle& pa) override;
  const Vecteur& SM_charge_hydrodynamique_E_tdt(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                                int numFace, const double& coef_mul, Courbe1D* coef_aero_t,
                                                const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_hydrodynamique_I(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                      int numFace, const double& coef_mul, Courbe1D* coef_aero_t,
                                      const ParaAlgoControle& pa) override;

  // ---- the kind's records
  // The kind's shared data; the element must hold it (not the bare first object).
  solide::DonnComSolide& doCoMemb() const { return *unefois->doCoMemb; }
  // The element's point states (read access for outputs and checks).
  const LesPtIntegMecaInterne& Pt_integ_meca() const { return lesPtIntegMecaInterne; }
  // The kind's counts (null in a bare object).
  const solide::NombresConstruire* Nombres() const { return nombre; }

  // ---- element results (bodies in ElemSolide_resultats.cc)
  // Stress recovery at the nodes: the element's right-hand sides (one per stress component)
  // and projection matrix, in the kind's resErr and raidErr; valid until the next element
  // of the kind computes.
  Er_ResRaid ContrainteAuNoeud_ResRaid() override;
  // Nodal error: resErr(1) holds the element's right-hand side; raidErr is that of the last
  // stress recovery.
  Er_ResRaid ErreurAuNoeud_ResRaid() override;
  // Stress error of the element against the nodes' recovered stresses (type 1 only).
  void ErreurElement(int type, double& errElemRelative, double& numerateur, double& denominateur) override;
  // Typed values at point iteg, with the output case of the kind as Valeur_a_diff_temps;
  // stops before any computation of the kind.
  void ValTensorielle_a_diff_temps(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& enu, int iteg) override;
  // ---- linear buckling (body in ElemSolide_flambage.cc)
  // Geometric (stress) and initial stiffness at the state at t+dt, in the kind's matGeom
  // and matInit: valid until the next element of the kind computes them.
  MatGeomInit MatricesGeometrique_Et_Initiale(const ParaAlgoControle& pa) override;

 protected:
  // The ElemMeca part with these values, for the family f (not owned: a constant of the
  // family); no kind records yet (unefois, nombre null).
  ElemSolide(const Famille& f, int num_maillage, int num_elt, Enum_interpol id_interp, std::string info);
  ElemSolide(const Famille& f, int num_maillage, int num_elt, Enum_interpol id_interp, const Tableau<Noeud*>& tab,
             std::string info);

  // ---- the family's part
  // A new reference element of the family for the element's interpolation, with nbi points.
  virtual ElemGeomC0* Nouvel_element_reference(int nbi) const = 0;
  // A new shared-data record of the family for the kind's counts, owning the four
  // reference elements (hourglass may be null).
  virtual solide::DonnComSolide* Def_DonneeCommune(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse,
                                                   ElemGeomC0* hourglass) = 0;

  // ---- construction and end of an element of a kind (called by SolideType)
  // Common part of the three constructors of a kind of records u, counts n and constants
  // k (cas 0: default constructor, 1: (mesh, element), 2: on a node table tab): the first
  // object of a guarded kind stays bare; otherwise the element joins the kind's shared
  // data, built when absent. True when the element holds the shared data.
  bool Construit_genre(int cas, const Tableau<Noeud*>* tab, solide::UneFois& u, const solide::NombresConstruire& n,
                       const solide::TextesGenre& k);
  // Copy into the kind of records u: refused while the source is the only object of a
  // guarded kind, or when it holds no shared data.
  void Rejoint_genre(const ElemSolide& a, solide::UneFois& u, const solide::TextesGenre& k);
  // The element (or the kind's prototype) leaves its kind, whose shared data is released
  // with its last object. False for another bare object (nothing to leave).
  bool Quitte_genre();
  // True exactly in dimension 3 (the kinds' factories).
  static bool Dimension_possible();
  // Banner of the kind (class name, kind text, point count) between two rows of
  // asterisks, then the point printout once the kind has computed (nothing before).
  void AfficheVarDual_genre(std::ostream& sort, Tableau<std::string>& tab, const solide::TextesGenre& k);

  // Builds the kind's shared data when it does not exist, then wires this element to it;
  // returns the shared data. The reference elements are taken over when the data is
  // built, deleted otherwise. sans_init_noeud: keep the node table as it is.
  solide::DonnComSolide* Init(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse, ElemGeomC0* hourglass,
                              bool sans_init_noeud);
  // Releases the kind's shared data when its live count is 0 (the kind may then be built
  // anew: its flags go back to 0).
  void Destruction();
  // Output case of the kind (1, 2, 11, 12) after its first computations; 0 before any.
  int Cas_sortie();

  // ---- conversions (an element completed from the lower-order one it replaces)
  // New nodes k = premier..dernier of this element, copies of its node 1 numbered
  // num + (k - premier + 1), placed by source's interpolation at the reference positions of
  // this element's nodes (at 0, t and t+dt as node 1 has them); returned in that order.
  std::list<Noeud*> Nouveaux_noeuds(const Element& source, int premier, int dernier, int num);
  // (smallest, largest) number of the first n listed local nodes of el.
  static DeuxEntiers Bornes(const Element& el, const Tableau<int>& locaux, int n);

  const Famille* famille;                               // the family (not owned)
  solide::UneFois* unefois = nullptr;                   // the kind's record (not owned); null in a bare object
  solide::UneFois* prototype_de = nullptr;              // a kind's prototype: the kind's record (not owned)
  const solide::NombresConstruire* nombre = nullptr;    // the kind's counts (not owned)
  LesPtIntegMecaInterne lesPtIntegMecaInterne;          // the element's point states

 private:
  Vecteur* CalculResidu(bool en_tdt, const ParaAlgoControle& pa);
  // Face (face true) or edge num made ready for a load of use 0 (explicit at t), 1
  // (explicit at t+dt) or 2 (implicit): its load storage zeroed, its frontier and strain
  // computer built when absent, its metric told once per kind, use (and face number for a
  // face) what to compute.
  ElFrontiere* Prepare_charge(bool face, int num, int usage);
  void Prepare_d2_epsBB() override;
  // The element's residual (and stiffness) zeroed, the metric told what a volume load uses.
  void Prepare_charge_volume(int usage);
  // Points the ElemMeca storage pointers at the kind's shared data.
  void Relie_stockage();
  // Declares once per kind the metric quantities of the computations at t (residual at t,
  // absolute stresses, recovery and error).
  void Declare_liste_t();
  // Stops the run when the kind has not computed yet (output case 0); fonction names the
  // caller in the message.
  void Verifie_sortie(int cas, const char* fonction);
};

#endif
