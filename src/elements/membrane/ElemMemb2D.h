#ifndef ELEMMEMB2D_H
#define ELEMMEMB2D_H

// Common part of the four 2D element families: TriaMemb and QuadraMemb (triangles and
// quadrangles, plane elements with a thickness in a 2D space, membranes in a 3D space),
// TriaAxiMemb and QuadAxiMemb (axisymmetric triangles and quadrangles, meridian sections
// of a body of revolution, 3D space only). ElemMeca carries the integration loops, point
// states, laws and energies; ElemMemb2D adds what the four families share. Everything
// that is the same for all elements of one kind (reference elements, layouts, metric,
// work tensors, result and load buffers) is built once per kind in a memb2d::DonnCom,
// reached through the kind's UneFois record and sized by the kind's NombresConstruire
// (static members of the concrete class, see Memb2DType). A family gives its reference
// elements and metric (Def_DonneeCommune) and, for the plane and membrane families, its
// thickness (Tab_epais, Avec_epaisseur).
//
// Results are returned by pointer into the kind's shared buffers: valid until the next
// element of the same kind computes.

#include <iosfwd>
#include <string>

#include "elements/ElemMeca.h"
#include "points/Epai.h"
#include "points/LesPtIntegMecaInterne.h"
#include "elements/membrane/DonnComMemb2D.h"

class ElemMemb2D : public ElemMeca
{
 public:
  using NombresConstruire = memb2d::NombresConstruire;
  using UneFois = memb2d::UneFois;
  using Famille = memb2d::Famille;

  // Copies the ElemMeca part, shares the kind records with the source and copies its
  // point states; the buffers are the kind's. A source not attached to its kind (the
  // prototype) stops the run with the copy message, before any shared data is used.
  ElemMemb2D(const ElemMemb2D& a);
  ElemMemb2D& operator=(const ElemMemb2D&) = delete;
  // Frees the temporary tensors, then the element's own data.
  ~ElemMemb2D() override;

  // ---- element base operations
  void Libere() override;
  // Reads nbne node numbers (a list may go on over several records), then ConstTabDdl.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, Tableau<Noeud*>* tabMaillageNoeud) override;
  // Plane and membrane families: X1..Xdim free on every node; axisymmetric families: X1,
  // X2 free, X3 out of service. The positions a node already has keep their values.
  void ConstTabDdl() override;
  ElemGeomC0& ElementGeometrique() const override { return *don_com().geom_princ; }
  const ElemGeomC0& ElementGeometrique_const() const override { return *don_com().geom_princ; }
  const DdlElement& TableauDdl() const override { return don_com().ddl_positions; }
  void Info_com_Element(UtilLecture* entreePrinc, std::string& nom, Tableau<Noeud*>* tabMaillageNoeud) override;
  // Physical point of local coordinates theta at one time (TEMPS_0, TEMPS_t, TEMPS_tdt;
  // another leaves M as it is), or at 0 [, t [, t+dt]] after the size of tabM (1 to 3;
  // another size leaves tabM as it is).
  void Point_physique(const Coordonnee& theta, Coordonnee& M, Enum_dure temps) override;
  void Point_physique(const Coordonnee& theta, Tableau<Coordonnee>& tabM) override;
  int PointLePlusPres(Enum_dure temps, Enum_ddl enu, const Coordonnee& M) override;
  Coordonnee CoordPtInteg(Enum_dure temps, Enum_ddl enu, int iteg, bool& erreur) override;
  double Long_arrete_mini_sur_c(Enum_dure temps) override
  {
    return Interne_Long_mini_sur_c_dilatation(temps, 0, 2, Coef_pas_critique_interpolation());
  }
  // Plane and membrane families: edges and the face in a 3D space without axisymmetry,
  // edges only in a 2D space, everything otherwise; axisymmetric families: edges only.
  const Tableau<ElFrontiere*>& Frontiere(bool force) override;
  bool SurfExiste(int num) const override;
  bool AreteExiste(int num) const override { return num >= 1 && num <= famille->nb_aretes; }
  // 2 (plane and membrane), 3 (axisymmetric).
  int Dim_sig_eps() const override { return famille->axi ? 3 : 2; }

  // ---- residual, tangent, mass (the results live in the kind's shared buffers)
  Vecteur* CalculResidu_t(const ParaAlgoControle& pa) override { return CalculResidu(false, pa); }
  Vecteur* CalculResidu_tdt(const ParaAlgoControle& pa) override { return CalculResidu(true, pa); }
  // Residual at t+dt (atdt) or t; plane and membrane families: times the thickness.
  Vecteur* CalculResidu(bool atdt, const ParaAlgoControle& pa);
  ResRaid Calcul_implicit(const ParaAlgoControle& pa) override;
  // Plane and membrane families: times the mean initial thickness.
  Mat_pleine* CalculMatriceMasse(Enum_calcul_masse type) override;

  // ---- law, completeness, complements
  int TestComplet() override;
  void DefLoi(LoiAbstraiteGeneral* loi) override;
  Element* Complete(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD) override;
  Element* Complet_Hourglass(LoiAbstraiteGeneral* loi, const BlocGen& bloc) override;

  // ---- commit, results, nodal stresses, errors, restart
  void TdtversT() override;
  void TversTdt() override;
  Er_ResRaid ContrainteAuNoeud_ResRaid() override;
  Er_ResRaid ErreurAuNoeud_ResRaid() override;
  void Inactive_ddl_primaire() override;
  void Active_ddl_primaire() override;
  Tableau<double> Valeur_a_diff_temps(bool absolue, Enum_dure enu_t, const List_io<Ddl_enum_etendu>& enu,
                                      int iteg) override;
  void ValTensorielle_a_diff_temps(bool absolue, Enum_dure enu_t, List_io<TypeQuelconque>& enu, int iteg) override;
  void Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void Plus_ddl_Sigma() override;
  void Inactive_ddl_Sigma() override;
  void Active_ddl_Sigma() override;
  void Active_premier_ddl_Sigma() override;
  const DdlElement& Tableau_de_Sig1() const override { return don_com().ddl_sig11; }
  void ErreurElement(int type, double& errElemRelative, double& numerateur, double& denominateur) override;
  void LectureContraintes(UtilLecture* entreePrinc) override;
  void ContraintesAbsolues(Tableau<Vecteur>& sig) override;

  // ---- loads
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
  const Vecteur& SM_charge_lineique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                        const ParaAlgoControle& pa) override;
  const Vecteur& SM_charge_lineique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                          const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_lineique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                const ParaAlgoControle& pa) override;
  const Vecteur& SM_charge_lineique_Suiv_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                             const ParaAlgoControle& pa) override;
  const Vecteur& SM_charge_lineique_Suiv_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                               const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_lineique_Suiv_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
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
  // The kind's shared data; the element must be attached (not a bare prototype).
  memb2d::DonnCom& don_com() const { return *unefois->don_com; }
  // The kind's flags and count (null in a bare prototype).
  UneFois* Une_fois() const { return unefois; }
  // The kind's counts (null in a bare prototype).
  const NombresConstruire* Nombres() const { return pt_nombres; }
  const Famille& Famille_2D() const { return *famille; }
  const LesPtIntegMecaInterne& Pt_integ_meca() const { return pti_meca; }

  // ---- the thickness (plane and membrane families; the axisymmetric ones have none)
  // The thickness records of the element's main-rule points; null without a thickness.
  virtual Tableau<Epai>* Tab_epais() { return nullptr; }
  const Tableau<Epai>* Tab_epais_const() const { return const_cast<ElemMemb2D*>(this)->Tab_epais(); }
  // The flag that makes the computations apply the thickness (0 without a thickness).
  virtual int Avec_epaisseur() const { return 0; }
  // The kind's storage of the transverse membrane stabilisation (the record's mat_stab and
  // vec_stab, plane and membrane families); null for the families without one.
  virtual Mat_pleine** Mat_stab() { return nullptr; }
  virtual Vecteur** Vec_stab() { return nullptr; }

 protected:
  // The ElemMeca part with these values (problem MECA_SOLIDE_DEFORMABLE), for the family f
  // (a constant of the family, not owned); not attached yet (unefois, pt_nombres null).
  explicit ElemMemb2D(const Famille& f);
  ElemMemb2D(const Famille& f, int num_mail, int num_id, Enum_interpol id_interp, Enum_geom id_geom,
             std::string infos_annexes);
  ElemMemb2D(const Famille& f, int num_mail, int num_id, Enum_interpol id_interp, Enum_geom id_geom,
             const Tableau<Noeud*>& tab, std::string infos_annexes);

  // ---- the family's part
  // A new common record of the kind, from its counts, the element's specific data and the
  // global dimension. Called only by Init_commun.
  virtual memb2d::DonnCom* Def_DonneeCommune() = 0;

  // ---- attachment to the kind
  // Steps of Init after the family has stored its specific data: node table (entries set
  // to null unless avec_noeuds), the kind's record built when absent, the metric, the three
  // strain objects, the frontier strain tables, the integration points and their records,
  // the buffers. Returns the kind's record.
  memb2d::DonnCom* Init_commun(bool avec_noeuds);
  // Points the element's buffers at the kind's record.
  void Relie_stockage();
  // Releases the kind's record when its count is 0 (called by the concrete destructor,
  // after it lowered the count, for an attached element).
  void Destruction();
  // Common part of the concrete constructors of a kind of records u, counts n and
  // constants k (cas 0: default, 1: (mesh, number), 2: on a node table tab; epaiss: the
  // thickness or null): the first object of the kind is only counted; otherwise the
  // element is attached through the family's Init_famille. Returns true when attached.
  bool Construit_genre(int cas, const Tableau<Noeud*>* tab, UneFois& u, const NombresConstruire& n,
                       const memb2d::ConstantesGenre& k, const double* epaiss);
  // Copy into the kind u: refused while the count is 1 (only the prototype).
  void Rejoint_genre(UneFois& u, const memb2d::ConstantesGenre& k);
  // The element leaves its kind; false for a bare object.
  bool Quitte_genre();
  // Banner of the kind between two rows of asterisks, then the point printout once the
  // kind has computed.
  void AfficheVarDual_genre(std::ostream& sort, Tableau<std::string>& tab, const memb2d::ConstantesGenre& k);
  // The family's specific data for the kind k (thickness epaiss or null), then its Init.
  virtual memb2d::DonnCom* Init_famille(const memb2d::ConstantesGenre& k, const double* epaiss, bool avec_noeuds) = 0;

  // ---- thickness (plane and membrane families)
  // Thickness of point i at TEMPS_0, TEMPS_t or TEMPS_tdt; 0 without records.
  double H_commun(int i, Enum_dure temps) const;
  // Mean thickness at a time; 0 without records; another time stops.
  double H_moy_commun(Enum_dure temps) const;
  // Update of the thickness at t+dt: where the law gives its thickness ratio at every point,
  // each point's h0 h/h0 and their mean; otherwise from the mean compressibility and the
  // change of the stress trace, the point volumes scaled by their own thickness estimate (or
  // by the element's thickness where a point's modulus, Jacobian or denominator is not
  // positive).
  // refus tells whether the update was refused (thickness at t kept). Returns the new mean
  // thickness. With atdt false nothing is updated: the volumes take the thickness at t.
  // With d_h (sized NbDdl), its variation per ddl from the sums the implicit loop made
  // (zero when the update is refused), the mean compressibility held.
  double CalEpaisseur_commun(bool atdt, bool& refus, Vecteur* d_h = nullptr);
  // Node box at a time enlarged by 0.5 h x extra + added of the active pre-localisation
  // parameters, h the mean thickness at t+dt (plane and membrane families).
  DeuxCoordonnees& Boite_epaisseur(Enum_dure temps);
  // Thickness step after the point loop of a residual (implicite false) or of an implicit
  // computation: the results scaled by the thickness the law's regime gives.
  // In plane stress the implicit tangent also carries the thickness's variation:
  // K = h K_surface - R_surface (x) dh.
  void Etape_epaisseur(bool implicite);
  // True when the thickness follows the stress (a plane-stress law and thickness records).
  bool Epaisseur_suit_contraintes() const;
  // True when the law gives a thickness ratio at every main-rule point of the element.
  bool Rapports_epaisseur_de_la_loi();
  // The law's h/h0 at point i (0 when it gives none), and h0 d(h/h0) / d(sigma^ij g_ij).
  double Rapport_epaisseur_pti(int i);
  double Pente_epaisseur_pti(int i) override;
  const Vecteur* Variation_epaisseur_pti(int i, double& h0) override;
  // The internal hourglass elements that have a thickness compute per unit thickness
  // (records of 1 at all their points): the element's thickness step then scales their
  // part with the rest of its results.
  void Epaisseur_elements_hourglass();

  // Metric quantities declared once per kind by the residual at t (shared by the
  // smoothing and error computations).
  void Declare_liste_t();
  // The 24 metric quantities a kind's metric is built with.
  static Tableau<Enum_variable_metrique> Variables_metrique();
  // The position layout: nbne nodes carrying X1..Xn.
  static DdlElement Disposition_positions(int nbne, int n);

  const Famille* famille;                      // the family (not owned)
  const memb2d::ConstantesGenre* genre = nullptr;  // the kind's constants (not owned); null until constructed
  UneFois* unefois = nullptr;                  // the kind's record (not owned); null in a bare prototype
  const NombresConstruire* pt_nombres = nullptr;  // the kind's counts (not owned)
  LesPtIntegMecaInterne pti_meca;              // the element's point states

  // ---- loads, results and complements: the members they share (bodies in
  // ElemMemb2D_charges.cc, ElemMemb2D_resultats.cc and ElemMemb2D_loi.cc)
 public:
  // Explicit loads at t (atdt false) or at t+dt (true), the forms the virtual operations
  // at t and at t+dt call; each returns a new vector.
  const Vecteur& SM_charge_surfacique_E(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace, bool atdt,
                                        const ParaAlgoControle& pa);
  const Vecteur& SM_charge_pression_E(double pression, Fonction_nD* pt_fonct, int numFace, bool atdt,
                                      const ParaAlgoControle& pa);
  const Vecteur& SM_charge_lineique_E(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, bool atdt,
                                      const ParaAlgoControle& pa);
  const Vecteur& SM_charge_lineique_Suiv_E(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, bool atdt,
                                           const ParaAlgoControle& pa);
  const Vecteur& SM_charge_volumique_E(const Coordonnee& force, Fonction_nD* pt_fonct, bool atdt,
                                       const ParaAlgoControle& pa, bool volume_finale);
  const Vecteur& SM_charge_hydrostatique_E(const Coordonnee& N, double poidvol, int numFace, const Coordonnee& A,
                                           bool atdt, const ParaAlgoControle& pa, bool sans_limitation);
  const Vecteur& SM_charge_hydrodynamique_E(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n, int num,
                                            const double& coef_mul, Courbe1D* coef_aero_t, bool atdt,
                                            const ParaAlgoControle& pa);

 protected:
  // The entity that carries a load: the element's own face (its nodes, layout and the
  // kind's metric), edge n, or edge n standing for the surface it generates (axisymmetric
  // surface load, through the integrator's face tables).
  enum Entite_charge { FACE_ELEMENT, ARETE, FACE_AXI };
  // Entity num made ready for a load of use 0 (explicit at t), 1 (explicit at t+dt) or 2
  // (implicit): its number checked (a face or edge the element does not have stops the
  // run), its load storage zeroed, its frontier and strain computer built when absent, the
  // metric it integrates on told once per kind and use what to compute. Its frontier.
  ElFrontiere* Prepare_charge(Entite_charge entite, int num, int usage);
  // The kind's metric told once what a volume load of use 0, 1 or 2 computes.
  void Drapeau_volume(int usage);
  // Mean thickness at a time when the element applies its thickness, else 1.
  double Facteur_epaisseur(Enum_dure temps) const;
  // Unidirectional pressure on the face (plane and membrane families).
  const Vecteur& SM_charge_presUniDir_E(const Coordonnee& presUniDir, Fonction_nD* pt_fonct, bool atdt,
                                        const ParaAlgoControle& pa);
  ResRaid SMR_charge_presUniDir_I_2D(const Coordonnee& presUniDir, Fonction_nD* pt_fonct,
                                     const ParaAlgoControle& pa);
  // Output case of the kind (1, 11 after an implicit computation, 2, 12 after an explicit
  // one at t+dt); before any, the run stops with a message naming fonction.
  int Cas_resultats(const char* fonction);
  // "epaisseurs": a value ("_") or a function of the initial position for every point.
  void Complete_epaisseur(const BlocGen& bloc, LesFonctions_nD* lesFonctionsnD);
  // The kind's storage of the transverse stabilisation, created by its first element that
  // asks, and the element pointed at it.
  void Stockage_stabilisation();
  // The particular quantities of ElemMeca followed by the four thickness quantities; their
  // values at point iteg.
  List_io<TypeQuelconque> Types_particuliers_epaisseur(bool absolue) const;
  void Grandeur_particuliere_epaisseur(bool absolue, List_io<TypeQuelconque>& liTQ, int iteg);
};

#endif
