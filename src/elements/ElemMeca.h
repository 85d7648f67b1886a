#ifndef ELEMMECA_H
#define ELEMMECA_H

// The abstract mechanical element: what every mechanical element kind shares (solids,
// plane and axisymmetric elements, membranes, shells, bars, beams, point elements). It
// holds the constitutive law with its per-point records, the thermo-physical and
// friction laws, the strain computers, the integration-point states, the energies, the
// density, the thermal-dilatation switch, the bulk viscosity, the stress-error estimate,
// the hourglass and transverse-stabilisation data and the external-load record, and it
// runs the integration loops over the stiffness points (residual, tangent, buckling).
//
// A concrete kind supplies the reference geometry, the degree-of-freedom table, the
// integration rules and the per-kind work storage (residual, stiffness, mass borrowed by
// Element), sizes the per-point tables, then calls the loops. Element evaluations are not
// reentrant: the kind's storage and the class-wide work tensors are shared.

#include <string>

#include "containers/Basiques.h"
#include "containers/Tableau.h"
#include "containers/Tableau2.h"
#include "elements/Element.h"
#include "elements/ErrJacobienNegatif_ElemMeca.h"
#include "elements/ErrVarJacobienMini_ElemMeca.h"
#include "points/EnergieMeca.h"
#include "enums/Enum_ddl.h"
#include "enums/Enum_dure.h"
#include "enums/Enum_StabHourglass.h"
#include "enums/Enum_calcul_masse.h"
#include "frame/Temps_CPU_KVpp.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "kinematics/MesureHorsPlan.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/thermal/CompThermoPhysiqueAbstraite.h"

class BaseB;
class BlocGen;
class BaseH;
class Coordonnee;
class DdlElement;
class ElemGeomC0;
class ElFrontiere;
class Fonction_nD;
class LesChargeExtSurElement;
class LesPtIntegMecaInterne;
class VariationsMetrique;
class LoiAbstraiteGeneral;
class Mat_pleine;
class Noeud;
class ParaAlgoControle;
class TenseurBB;
class TenseurHB;
class TenseurHH;
class UtilLecture;
class Vecteur;

// The law of a point failed with an exception that is neither its non-convergence nor
// an error exit.
class Err_inconnue_ElemMeca {};

class ElemMeca : public Element
{
 public:
  // Record of the transverse stabilisation of membranes and bars (defined with that
  // feature).
  class StabMembBiel;

  // Geometric stiffness (first) and initial stiffness (second) of linear buckling; the
  // matrices belong to the kind's storage.
  struct MatGeomInit
  {
    MatGeomInit(Mat_pleine* geom, Mat_pleine* init) : matGeom(geom), matInit(init) {}
    Mat_pleine* matGeom;
    Mat_pleine* matInit;
  };

  // ------------------------------------------------------------ construction
  // Mesh 0, element number -3.
  ElemMeca();
  ElemMeca(int num_maillage, int num_elt);
  ElemMeca(int num_maillage, int num_elt, const Tableau<Noeud*>& tab);
  // The kind is completed with the problem MECA_SOLIDE_DEFORMABLE.
  ElemMeca(int num_maillage, int num_elt, Enum_interpol id_interp, Enum_geom id_geom,
           std::string infos_annexes = "");
  ElemMeca(int num_maillage, int num_elt, const Tableau<Noeud*>& tab, Enum_interpol id_interp,
           Enum_geom id_geom, std::string infos_annexes = "");
  // The same kind given by names.
  ElemMeca(int num_maillage, int num_elt, const std::string& nom_interpol, const std::string& nom_geom,
           std::string infos_annexes = "");
  ElemMeca(int num_maillage, int num_elt, const Tableau<Noeud*>& tab, const std::string& nom_interpol,
           const std::string& nom_geom, std::string infos_annexes = "");
  // Copy: strain computers rebuilt on the copy's nodes, per-point records new and
  // assigned from the source's, face and edge strain computers null (the copy has no
  // frontier yet), laws, metric and work storage shared; lesPtIntegMeca is null until
  // the kind relinks it, lesChargesExt null.
  ElemMeca(const ElemMeca& e);
  ElemMeca& operator=(const ElemMeca&) = delete;
  // Deletes what the element owns (records, strain computers, error values, internal
  // hourglass elements and their matrix, stabilisation and load records).
  ~ElemMeca() override;

  // ------------------------------------------------------------ checks
  // 1 when the element is complete, else 0 after one line per missing item.
  int TestComplet() override;
  // The element is complete and every node has its positions at 0 and at t.
  bool ContrainteAbsoluePossible();

  // ------------------------------------------------------------ point inversion
  // 0: M is outside the element, 1 inside, 2 on its frontier; theta (when given)
  // receives the local coordinates found. The three forms use the geometry at 0, t, t+dt.
  int Interne_0(const Coordonnee& M, Coordonnee* theta) override;
  int Interne_t(const Coordonnee& M, Coordonnee* theta) override;
  int Interne_tdt(const Coordonnee& M, Coordonnee* theta) override;
  // The same with the metric operations PointM and BaseND already chosen.
  int Interne(Enum_dure temps, const Coordonnee& M, Coordonnee* theta);

  // ------------------------------------------------------------ virtual operations of the mechanical kinds
  // Geometric and initial stiffness of linear buckling; default: not available, stops.
  virtual MatGeomInit MatricesGeometrique_Et_Initiale(const ParaAlgoControle& pa);
  // Stress degrees of freedom at the nodes.
  virtual void Plus_ddl_Sigma() = 0;
  virtual void Inactive_ddl_Sigma() = 0;
  virtual void Active_ddl_Sigma() = 0;
  virtual void Active_premier_ddl_Sigma() = 0;
  virtual const DdlElement& Tableau_de_Sig1() const = 0;
  // One ERREUR per node.
  virtual DdlElement Tableau_de_ERREUR() const;
  // Error of the element; default: not available, stops.
  virtual void ErreurElement(int type, double& errElemRelative, double& numerateur, double& denominateur);
  // Error degrees of freedom at the nodes: added free with value 0, out of / back in service.
  virtual void Plus_ddl_Erreur();
  virtual void Inactive_ddl_Erreur();
  virtual void Active_ddl_Erreur();
  // Prescribed stresses read from the input; stresses in absolute axes.
  virtual void LectureContraintes(UtilLecture* entreePrinc) = 0;
  virtual void ContraintesAbsolues(Tableau<Vecteur>& tabSig) = 0;
  // Smallest edge over wave speed (explicit time step).
  virtual double Long_arrete_mini_sur_c(Enum_dure temps) = 0;
  // Thickness and section of the element (0 for kinds without them).
  virtual double Epaisseurs(Enum_dure, const Coordonnee&) { return 0.; }
  virtual double EpaisseurMoyenne(Enum_dure) { return 0.; }
  // A surface element gives its boundaries its mean thickness as box margin.
  double Epaisseur_front(Enum_dure temps) override;
  virtual double Section(Enum_dure, const Coordonnee&) { return 0.; }
  virtual double SectionMoyenne(Enum_dure) { return 0.; }
  // A new frontier element for edge or face n, with its nodes and ddl layout (owned by
  // the caller).
  virtual ElFrontiere* new_frontiere_lin(int num, Tableau<Noeud*>& tab, DdlElement& ddelem) = 0;
  virtual ElFrontiere* new_frontiere_surf(int num, Tableau<Noeud*>& tab, DdlElement& ddelem) = 0;
  // Dimension of the stress and strain tensors of the kind.
  virtual int Dim_sig_eps() const = 0;

  // ------------------------------------------------------------ frontiers
  // (bodies in ElemMeca_frontieres.cc)
  // Builds whole sections of frontiers into tabb and returns it. cas: 0 faces, edges and
  // points; 1 faces; 2 edges; 3 points; 4 faces and edges; 5 faces and points; 6 edges
  // and points; another value none. force: every frontier (and the face and edge strain
  // computers) is deleted first. Without force, nothing is built while any section
  // exists. The reference is valid until the frontiers change.
  Tableau<ElFrontiere*>& Frontiere_elemeca(int cas, bool force);
  // The frontier of node, edge, face num, built when its section is absent (the section
  // is then inserted in its place, null entries but num) or, with force, when its entry
  // is null; without force a null entry of a present section stays null. Null when num is
  // outside the section's count. Owned by the element.
  ElFrontiere* Frontiere_points(int num, bool force) override;
  ElFrontiere* Frontiere_lineique(int num, bool force) override;
  ElFrontiere* Frontiere_surfacique(int num, bool force) override;
  // Deleting all frontiers deletes every face and edge strain computer; deleting one face
  // or edge deletes that one's.
  void Prise_en_compte_des_consequences_suppression_tous_frontieres() override;
  void Prise_en_compte_des_consequences_suppression_une_frontiere(ElFrontiere* elemFront) override;

  // ------------------------------------------------------------ normals and orientation
  // (bodies in ElemMeca_orientation.cc)
  // Unit normal g1 x g2 / |g1 x g2| at node noe at temps (TEMPS_0, TEMPS_t, TEMPS_tdt),
  // in N: 1 when computed; 2 and N empty when the element is not a surface in a space of
  // dimension 3 (no normal for this kind); 0 and N empty when g1 x g2 vanishes. A node
  // not of the element, or another time, stops the run.
  int CalculNormale_noeud(Enum_dure temps, const Noeud& noe, Coordonnee& N) override;
  // cas 0: reverses the node order and returns true. cas 1 (or -1): with all initial
  // Jacobians negative, reverses (or reports) the element; mixed signs are reported and
  // nothing changes. True when reversed. The frontiers held, built on the old order, are
  // deleted with their strain computers (SupprimeFront()).
  bool Modif_orient_elem(int cas) override;

  // ------------------------------------------------------------ error estimate
  // The absolute stress error; 0 before any estimate.
  double Erreur() override;
  double Erreur_sigma() const { return erreur_sig ? *erreur_sig : 0.; }
  bool ErreurDejaCalculee() const { return erreur_sig != nullptr; }
  // Sets the relative error (created when absent).
  void Change_erreur_relative(double& x);

  // ------------------------------------------------------------ commit and roll back
  // Element-level quantities (energies, bulk viscosity, integrals, stabilisation); the
  // kind commits its points and their records itself, then calls these.
  void TdtversT_();
  void TversTdt_();

  // ------------------------------------------------------------ restart record
  // (bodies in ElemMeca_base_info.cc)
  // The element's mechanical section, case 1 (complete record, first save) or 2 (variable
  // part); it begins with the part common to all elements. The kind writes its point
  // states after it. The stiffness stored by the reduced hourglass control, once taken,
  // is written in both cases ("hourglass_raideur:"; a record without it reads as before).
  // Another case stops the run.
  void Ecriture_bas_inf(std::ostream& sort, int cas);
  // Reads it back (tabMaillageNoeud: the mesh's nodes by number). The energies are read
  // into the state at t; the energies at t+dt and the relative error are left as they are.
  void Lecture_bas_inf(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas);

  // ------------------------------------------------------------ loads
  // Zeroes the external-load record when there is one.
  void Initialisation_avant_chargement() override;

  // ------------------------------------------------------------ accessors
  Loi_comp_abstraite* LoiDeComportement() const { return loiComp; }
  LoiAbstraiteGeneral* LoiDeFrottement() const { return loiFrot; }
  const EnergieMeca& EnergieTotaleElement() const { return energie_totale; }
  double Energie_Hourglass() const { return E_Hourglass; }
  double Energie_Bulk() const { return E_el_bulk; }
  double Puissance_Bulk() const { return P_el_bulk; }
  // Energy of the transverse stabilisation; 0 without a record.
  double Energie_stab_membBiel() const;
  // Mean equivalent bulk modulus of the points.
  double CompressibiliteMoyenne() const;
  // The same from the law at the points' state of temps, for an element whose points hold
  // none yet (not computed since the start); 0 when the law gives none.
  double Compressibilite_moyenne_de_la_loi(Enum_dure temps);
  // CPU time of the laws, of the metric, summed over the points.
  Temps_CPU_KVpp Temps_lois_comportement() const;
  Temps_CPU_KVpp Temps_metrique_K_SM() const;
  double Masse_volumique() const { return masse_volumique; }
  int Dilatation() const { return dilatation; }
  // A thermo-physical law is bound to the element (the thermal dilatation reads its alphaT=).
  bool A_loi_thermo_physique() const { return loiTP != nullptr; }
  // The stress across the plane at point i that the element's law holds (plane strain),
  // else 0: the derived stresses of a plane tensor take it as third principal value.
  double Sig33_pti(int i) const;
  // The strain across the plane at point i that the element's law solves (plane stress), in
  // the element's measure, into e33 (true); false when the law holds the plane (e33 = 0).
  bool Eps33_pti(int i, double& e33) const;
  // The same in measure m.
  bool Eps33_pti(int i, double& e33, MesureHorsPlan::Mesure m) const;
  // Points dropped for a non-positive Jacobian (CAS_JACOBIEN_NEGATIF 1) over the run: the
  // largest number dropped in one evaluation, out of the Nb_pti_evalues() points of that
  // rule, and the number of evaluations that dropped some (0: none ever was).
  int Nb_pti_ecartes_max() const { return nb_pti_ecartes_max; }
  int Nb_pti_evalues() const { return nb_pti_evalues; }
  int Nb_evaluations_pti_ecartes() const { return nb_eval_pti_ecartes; }
  // The same restricted to the converged states kept by TdtversT: the largest number of
  // points dropped in one of them and how many of them dropped some. The other
  // evaluations (iterations before convergence, abandoned tries) left no trace in the
  // result.
  int Nb_pti_ecartes_max_retenus() const { return nb_pti_ecartes_max_retenus; }
  int Nb_evaluations_pti_ecartes_retenues() const { return nb_eval_pti_ecartes_retenues; }

  // ------------------------------------------------------------ bulk viscosity (class-wide)
  // Whether the implicit loop may form the residual and tangent with the dense kernel when
  // the law and the kinematics allow it (on by default; off gives the general loop, to
  // compare the two).
  static void Noyau_dense(bool oui) { noyau_dense = oui; }
  static bool Noyau_dense() { return noyau_dense; }
  // Whether the implicit loop forms the tangent (on by default). Off, an element whose
  // terms the dense kernel forms adds its residual alone (the same bits) and leaves its
  // stiffness as the point loop found it; the others form both as ever.
  static void Tangente_demandee(bool oui) { tangente_demandee = oui; }
  static bool Tangente_demandee() { return tangente_demandee; }
  // Number of element tangents the implicit loop has formed in the process.
  static long Tangentes_formees() { return tangentes_formees; }
  // Whether two implicit passes at the same state give this element the same bits: it
  // reads nothing of its own last answer (a 3D solid whose terms the dense kernel forms,
  // with Hooke's law, no thermal law, no stabilisation, no bulk viscosity).
  bool Passe_implicite_reproductible() const;
  static bool Bulk_visco_actif() { return bulk_viscosity != 0; }
  static void ActiveBulkViscosity(int mode) { bulk_viscosity = mode; }
  static void ChangeCoefsBulkViscosity(const DeuxDoubles& c)
  {
    c_traceBulk = c.un;
    c_carreBulk = c.deux;
  }

  // ------------------------------------------------------------ integration-point geometry
  // Position at temps of point nbptint of the reference element of the family of enu;
  // a number out of range sets erreur and returns an empty coordinate.
  Coordonnee CoordPtInt(Enum_dure temps, Enum_ddl enu, int nbptint, bool& erreur);
  // Position of point nbptint of the strain computer of face (edge) num; the zero vector
  // and erreur set when that face (edge) has none.
  Coordonnee CoordPtIntFace(int numface, Enum_dure temps, int nbptint, bool& erreur) override;
  Coordonnee CoordPtIntArete(int numarete, Enum_dure temps, int nbptint, bool& erreur) override;
  // Number of the point of the family of enu nearest to M at temps (ties: the lowest).
  int PtLePlusPres(Enum_dure temps, Enum_ddl enu, const Coordonnee& M);
  // Reference element of the family of enu; a family without one stops.
  ElemGeomC0& ElementGeometrie(Enum_ddl enu) const override;
  // Number of generalised components of a family (1, 3 or 6 by generic geometry).
  int NbGrandeurGene(Enum_ddl enu) const override;
  // Natural base at temps at node noe of the element; valid until the metric's next
  // base computation.
  const BaseB& Gib_elemeca(Enum_dure temps, const Noeud* noe);
  // Largest (at least 0) and smallest equivalent Young modulus over the points.
  double Calcul_maxi_E_qui(Enum_dure temps);
  double Calcul_mini_E_qui(Enum_dure temps);
  // Smallest distance between two of the first nb nodes (all when nb is 0) over the wave
  // speed sqrt(E_max / density).
  double Interne_Long_arrete_mini_sur_c(Enum_dure temps, int nb);
  // Stable step of an element of dimension dim (2 or 3) with a lumped mass: coef times the
  // same smallest distance (the smallest altitude for a linear triangle or tetrahedron)
  // over sqrt(dim) times the largest dilatational wave speed sqrt(M / density) of the
  // points, M that of plane stress when the law is one.
  double Interne_Long_mini_sur_c_dilatation(Enum_dure temps, int nb, int dim, double coef);
  // coef of the kinds with nodes between their vertices (their highest mode is carried by
  // the closer nodes), 1 otherwise.
  double Coef_pas_critique_interpolation() const { return Id_interpolation() == LINEAIRE ? 1. : 0.5; }
  // From now on the law computes these invariants at every point.
  void ActivCalculInvariantsContraintes();
  void ActivCalculInvariantsDeformation();
  void ActivCalculInvariantsVitesseDeformation();

  // ============================================================ scalar results
  // (bodies in ElemMeca_resultats.cc)
  // Scalar names the element offers at its points; a new list at each call, the same
  // whatever the flag. A null law counts as a keyword without "PRANDTL_REUSS".
  List_io<Ddl_enum_etendu> Les_type_de_ddl_internes(bool absolue) const override;
  // Values of enu at point iteg, from the point's state, the strain computer, the
  // energies and the law records: absolue chooses the global frame (else the local one),
  // temps the time of the recomputed strains and energies, cas the metric recovery (1, 11
  // implicit; 2, 12 explicit; -1, -2 as held). A name the element cannot give is 0, with a
  // message; a point out of range or another cas stops. The strain computer is back on
  // its previous point on return.
  Tableau<double> Valeur_multi(bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu, int iteg,
                               int cas);
  // Values at the point def is positioned on (a face or edge point), with the metric
  // record the caller just computed (one of the three, the others null): nodal stresses,
  // strains and rates interpolated; positions, displacements, normals and temperature
  // computed; every other name 0 with a message.
  Tableau<double> Valeur_multi_interpoler_ou_calculer(bool absolue, Enum_dure temps,
                                                      const List_io<Ddl_enum_etendu>& enu, Deformation& def,
                                                      const Met_abstraite::Impli* impli,
                                                      const Met_abstraite::Expli_t_tdt* expli_tdt,
                                                      const Met_abstraite::Expli* expli);
  // The same into tab_ret, resized to the names' count (no allocation when it has it).
  void Valeur_multi_interpoler_ou_calculer(bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu,
                                           Deformation& def, const Met_abstraite::Impli* impli,
                                           const Met_abstraite::Expli_t_tdt* expli_tdt,
                                           const Met_abstraite::Expli* expli, Tableau<double>& tab_ret);
  // ============================================================ end of scalar results

  // ---- transfer of point values to the nodes (bodies in ElemMeca_transferts.cc)
  // Adds to each node's container of each name of lietendu the extrapolation (rule cas of
  // the reference element of the first name) of the point values: tab_val(p)(k) is the
  // k-th name at point p. One counted access per node and name; an empty list does nothing.
  void TransfertAjoutAuNoeuds(const List_io<Ddl_enum_etendu>& lietendu, const Tableau<Tableau<double> >& tab_val,
                              int cas) override;
  // The same for typed quantities: one list per integration point (all of the same
  // quantities, same order), liQ_travail a work list of items of those quantities. An
  // empty table does nothing; a table of another size than the point count stops. Not
  // reentrant (a table of iterators is shared by all calls).
  void TransfertAjoutAuNoeuds(const Tableau<List_io<TypeQuelconque> >& tab_liQ, List_io<TypeQuelconque>& liQ_travail,
                              int cas) override;
  // Recorded external loads carried to the nodes of their faces, edges (axisymmetric:
  // edges, points) or of the element (volume force): "pression_ext" among the names, the
  // load vectors among the quantities; a quantity that is not a load gets a message and
  // is skipped. Nothing is added (nor counted) for a load kind the element has not recorded.
  void Accumul_aux_noeuds(const List_io<Ddl_enum_etendu>& lietendu, List_io<TypeQuelconque>& liQ, int cas) override;
  // ---- element complements and volume integrals
  // Applies one element complement common to the mechanical kinds, the block's first name
  // being the keyword: "masse_volumique", "dilatation_thermique", "integrale_sur_volume_",
  // "integrale_sur_vol_et_temps_", "repere_anisotropie_" (handed to the law record of every
  // point that has one: give the law first), "stabilisation_transvers_membrane_biel_" (a
  // line or surface element only; a new record replaces the one held). Returns the
  // element, or null for any other keyword (the caller reports it). A record already held
  // first resolves its function names. lesFonctionsnD may be null when no block names a
  // function.
  ElemMeca* Complete_ElemMeca(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD);
  // The value of an element datum (quoi: "la section", "l'epaisseur", ...) given by the nD
  // function nom: a function of the position alone (X1.. or X1_t0..) of one value,
  // evaluated once at the mean of the initial positions of the first nb_noeuds nodes; it
  // must be strictly positive. Any other function stops the run, naming the element.
  double Donnee_par_fonction(const std::string& quoi, const std::string& nom, LesFonctions_nD* lesFonctionsnD,
                             int nb_noeuds);
  // Valeur_multi into valeurs (resized to the names' count): the form of the volume
  // integrals, which allocates nothing of its own once valeurs has its size.
  void Valeur_multi(bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu, int iteg, int cas,
                    Tableau<double>& valeurs);

 protected:
  // ------------------------------------------------------------ integration loops
  // Implicit residual and tangent at t+dt, added into *residu and *raideur (zeroed by
  // the kind). d_epsBB, d_sigHH: one tensor per ddl; d2_epsBB: one nddl x nddl table per
  // point, recomputed at every point when cald_Dvirtuelle is true. Returns true when
  // cald_Dvirtuelle was true and every point's second variation was computed (the loop
  // completed): the kind may then stop asking for it. A law's non-convergence is
  // rethrown with its code, an error exit passes unchanged, any other failure of the law
  // becomes Err_inconnue_ElemMeca; the Jacobian controls throw ErrJacobienNegatif_ElemMeca
  // and ErrVarJacobienMini_ElemMeca. After an exception the accumulators are partly filled.
  bool Cal_implicit(DdlElement& tab_ddl, Tableau<TenseurBB*>& d_epsBB,
                    Tableau<Tableau2<TenseurBB*> >& d2_epsBB, Tableau<TenseurHH*>& d_sigHH, int nbint,
                    const Vecteur& poids, const ParaAlgoControle& pa, bool cald_Dvirtuelle);
  // Whether the implicit loop can go by the dense kernel for nddl unknowns: a law whose
  // tangent goes through the metric, Almansi's strain in 3D with three unknowns per node, in
  // a plane with two, on a membrane in space with three or on an axisymmetric section with
  // two, no thermal dilatation, no stabilisation reading the variations, no sums of the
  // thickness's variation but on a plane element or a membrane. That loop computes no
  // second variation of the strain (it needs none) and says so by its return.
  bool Noyau_dense_possible(int nddl) const;
  // Whether the buckling's geometric term can come from the shape derivatives (3D solid,
  // Almansi's strain, kernel sizes); Noyau_dense(false) turns it off too.
  bool Geometrie_dense_possible(int nddl) const;
  // Dimensions the element's second variations of the strain before a loop that reads them
  // (the elements that build them on demand).
  virtual void Prepare_d2_epsBB() {}
  // The dense kernel's terms of a point of a plane element or a membrane (from the law's answers to the
  // three variations of the metric) into the residual and the rows of the tangent (none when
  // lignes_K is null), and the sums of Somme_variations_trace. Allocate nothing.
  void Point_plan(const Met_abstraite::Impli& ex, const TenseurHH& sigHH, const VariationsMetrique& trois,
                  double w, double jacobien, int nddl, double* const* lignes_K);
  void Sommes_trace_plan(const Met_abstraite::Impli& ex, const TenseurHH& sigHH, const VariationsMetrique& trois,
                         int nddl);
  // The same terms for an axisymmetric surface element (the six variations of its 3D metric).
  void Point_axi(const Met_abstraite::Impli& ex, const TenseurHH& sigHH, const VariationsMetrique& six, double w,
                 double jacobien, int nddl, double* const* lignes_K);
  // Adds the point's variations of the Jacobian and of sigma^ij g_ij into the two sums
  // (somme_d_jacobien, somme_d_trace_sig). Allocates nothing.
  void Somme_variations_trace(const Met_abstraite::Impli& ex, const TenseurHH& sigHH,
                              const Tableau<TenseurHH*>& d_sigHH, const Vecteur& d_jacobien, int nddl);
  // Counts an evaluation that dropped ecartes (0 or more) of its nbint points for their
  // Jacobian, the latest one of the element; when every point was dropped, reports the
  // element and throws ErrJacobienNegatif_ElemMeca (the step is refused). Allocates nothing.
  void Compte_pti_ecartes(int ecartes, int nbint);
  // Explicit residual at t+dt (atdt) or at t, added into *residu.
  void Cal_explicit(DdlElement& tab_ddl, Tableau<TenseurBB*>& d_epsBB, int nbint, const Vecteur& poids,
                    const ParaAlgoControle& pa, bool atdt);
  // Buckling: adds the geometric and the initial stiffness into the two matrices.
  // geometrie_dense (solids): both terms on the dense kernel where Flambage_dense_possible
  // holds, else the geometric term from the shape derivatives where
  // Geometrie_dense_possible holds, without the second variations of the strain. Returns
  // whether the second variations were all computed when asked.
  bool Cal_matGeom_Init(Mat_pleine& matGeom, Mat_pleine& matInit, DdlElement& tab_ddl,
                        Tableau<TenseurBB*>& d_epsBB, Tableau<Tableau2<TenseurBB*> >& d2_epsBB,
                        Tableau<TenseurHH*>& d_sigHH, int nbint, const Vecteur& poids,
                        const ParaAlgoControle& pa, bool cald_Dvirtuelle, bool geometrie_dense = false);
  // Whether Cal_matGeom_Init_dense takes the element: a solid whose law answers through the
  // metric, as for the dense implicit kernel.
  bool Flambage_dense_possible(int nddl) const;
  // Both buckling stiffnesses on the dense kernel (the law answers for the unit variations
  // of the metric): added into the square matrices of size nddl.
  void Cal_matGeom_Init_dense(Mat_pleine& matGeom, Mat_pleine& matInit, int nbint, const Vecteur& poids);
  // Adds the viscous bulk stress to sigHH (written also into sig_bulk); returns the
  // energy density increment and the power density.
  DeuxDoubles ModifContrainteBulk(Enum_dure temps, const TenseurHH& gijHH, TenseurHH& sigHH,
                                  const TenseurBB& DepsBB, TenseurHH& sig_bulk);

  // ------------------------------------------------------------ hooks of the loops
  // Volume and volume-time integrals (bodies in ElemMeca_integ_vol.cc): before the point
  // loop, the active volume integrals are zeroed and the active time integrals restart
  // from their values at t; each integrated point then adds its value at t+dt times poids
  // (its volume), times the time increment for the time integrals. cas: 1 implicit, 2
  // explicit loop. Nothing without integral tables.
  void Init_Integ_vol_et_temps();
  void Calcul_Integ_vol_et_temps(int cas, const double& poids, int iteg);
  // Transverse stabilisation: nothing without a record.
  void Mise_a_jour_A_calculer_force_stab();
  void Cal_implicit_StabMembBiel(int iteg, const Met_abstraite::Impli& ex, const int& nbint,
                                 const double& poid_volume, Tableau<double>* noeud_a_prendre_en_compte);
  void Cal_explicit_StabMembBiel(int iteg, const Met_abstraite::Expli_t_tdt& ex, const int& nbint,
                                 const double& poid_volume, Tableau<double>* noeud_a_prendre_en_compte);
  // Before an explicit evaluation whose stabilisation acts: the reference stiffness of the
  // intensity, from the element's own tangent at the positions of the evaluation, as an
  // implicit pass takes it at its first iteration (an explicit step is one such). True
  // when it was evaluated (the residual then to be zeroed again).
  bool Reference_stab_explicite(const ParaAlgoControle& pa);
  // Hourglass control: nothing for kind 0 (bodies in ElemMeca_hourglass.cc). Kind 1 adds
  // the internal element's residual and stiffness scaled by the coefficient; kind 2 a
  // linear spring on the nodal increment from t, of the internal element's first stiffness
  // (stored). pa: the loop's control parameters, handed to the internal element.
  void Cal_implicit_hourglass(const ParaAlgoControle& pa);
  void Cal_explicit_hourglass(bool atdt, const ParaAlgoControle& pa);
  // Mass matrix of the kind's storage from the mass rule.
  void Cal_Mat_masse(DdlElement& tab_ddl, Enum_calcul_masse type, int nbint, const Tableau<Vecteur>& taphi,
                     int nbne, const Vecteur& poids);

  // ------------------------------------------------------------ fields
  int nb_pti_ecartes_max = 0;   // most points dropped in one evaluation (Jacobian)
  int nb_pti_evalues = 0;       // points of the rule of that count
  int nb_eval_pti_ecartes = 0;  // evaluations that dropped points
  int ecartes_derniere_eval = 0;  // points dropped by the latest evaluation, not yet kept
  int nb_pti_ecartes_max_retenus = 0;    // most points dropped in one converged state
  int nb_eval_pti_ecartes_retenues = 0;  // converged states that dropped points
  double E_el_bulk_t = 0.;   // bulk-viscosity energy at t
  double E_el_bulk = 0.;     // bulk-viscosity energy at t+dt
  double P_el_bulk = 0.;     // bulk-viscosity power
  StabMembBiel* pt_StabMembBiel = nullptr;  // transverse stabilisation record; owned
  double maxi_F_t = 0.;      // largest stabilisation force at t of the evaluation
  Mat_pleine* raid_stab = nullptr;  // stabilisation stiffness; kind storage (not owned)
  Vecteur* residu_stab = nullptr;   // stabilisation residual; kind storage (not owned)
  bool reference_stab_en_cours = false;  // the tangent evaluated for that reference
  // Point states; a member of the concrete kind, which sets it (not owned).
  LesPtIntegMecaInterne* lesPtIntegMeca = nullptr;
  LesChargeExtSurElement* lesChargesExt = nullptr;  // external-load record; owned
  Loi_comp_abstraite* loiComp = nullptr;             // constitutive law; shared (registry)
  CompThermoPhysiqueAbstraite* loiTP = nullptr;      // thermo-physical law or null; shared
  LoiAbstraiteGeneral* loiFrot = nullptr;            // friction law or null; shared
  int dilatation = 0;                                // thermal dilatation: 0 off, 1 on
  Met_abstraite* metrique = nullptr;                 // metric of the kind; shared
  Deformation* deformation = nullptr;                // strain over the stiffness points; owned
  Deformation* deformation_erreur = nullptr;         // strain over the error points; owned
  Tableau<Deformation*> defSurf;                     // strain of face n, or null; owned
  Tableau<Deformation*> defArete;                    // strain of edge n, or null; owned
  Deformation* deformation_masse = nullptr;          // strain over the mass points; owned
  double* erreur_sig = nullptr;                      // absolute stress error or null; owned
  double* erreur_sig_relative = nullptr;             // relative stress error or null; owned
  Tableau<Loi_comp_abstraite::SaveResul*> tab_save_loi;              // per point; owned
  Tableau<CompThermoPhysiqueAbstraite::SaveResul*> tab_save_loi_TP;  // per point or null; owned
  Tableau<Deformation::SaveDefResul*> tab_save_def;                  // per point; owned
  Tableau<EnergieMeca> tab_energ;    // point energy densities at t+dt
  Tableau<EnergieMeca> tab_energ_t;  // point energy densities at t
  EnergieMeca energie_totale_t;      // element energies at t
  EnergieMeca energie_totale;        // element energies at t+dt
  bool premier_calcul_loi = true;    // handed to the law at each point
  bool premier_calcul_loi_t = true;  // its value at the last commit, which a roll back restores
  double masse_volumique = Element::masse_volumique_defaut;  // density (default: not given)
  Enum_StabHourglass type_stabHourglass = STABHOURGLASS_NON_DEFINIE;  // hourglass kind
  double E_Hourglass = 0.;                  // hourglass energy
  Tableau<ElemMeca*> tab_elHourglass;       // internal hourglass elements; owned
  double coefStabHourglass = 0.;            // hourglass coefficient
  Mat_pleine* raid_hourglass_transitoire = nullptr;  // stored hourglass stiffness; owned

  // ------------------------------------------------------------ class-wide data
  static bool noyau_dense;       // see Noyau_dense
  static bool tangente_demandee;  // see Tangente_demandee
  static long tangentes_formees;  // see Tangentes_formees
  static int bulk_viscosity;     // 0 off, 1 in compression only, 2 always
  static double c_traceBulk;     // linear coefficient
  static double c_carreBulk;     // quadratic coefficient
  // Viscous bulk stress of the current point; created by the first loop that needs it,
  // recreated when the stress dimension changes; never freed.
  static TenseurHH* sig_bulkHH;
  // Position and bases operations of the metric used by the point inversion.
  typedef const Coordonnee& (Met_abstraite::*Operation_PointM)(const Tableau<Noeud*>&, const Vecteur&);
  typedef void (Met_abstraite::*Operation_BaseND)(const Tableau<Noeud*>&, const Mat_pleine&, const Vecteur&,
                                                  BaseB&, BaseH&);
  static Operation_PointM PointM;
  static Operation_BaseND BaseND;

  // ---- prescribed stresses read from external data
  // Reads, for each integration point in order, ParaGlob::NbCompTens() absolute components
  // (OrdreContrainte order) from the reader's current record, and sets *tabSigHH(p) to that
  // stress in the point's local frame at t. premier: first call for the kind, which then
  // declares the metric quantities it needs. A record with too few values prints the
  // reader's diagnostics and throws UtilLecture::ErrNouvelleDonnee(-1).
  void LectureDesContraintes(bool premier, UtilLecture* entreePrinc, Tableau<TenseurHH*>& tabSigHH);
 public:
  // ---- accelerations for dynamics
  // Makes the kind's metric hold the accelerations at 0, t and t+dt when it does not yet.
  void Active_conteneurs_metrique_acceleration();

  // ---- loads applied to the element, following loads
  // The element's record of applied loads, created empty on first use.
  LesChargeExtSurElement& Charges_ext_stockees();
  // Following surface load F0 (given in the initial configuration) on face n, 3D only:
  // residual of face n (explicit, geometry at t+dt when atdt) and its load stiffness (implicit).
  Vecteur& SM_charge_surf_Suiv_E(DdlElement& ddls, int numFace, const Tableau<Vecteur>& taphi, int nbne,
                                 const Vecteur& poids, const Coordonnee& forc, Fonction_nD* pt_fonct,
                                 const ParaAlgoControle& pa, bool atdt);
  Element::ResRaid SMR_charge_surf_Suiv_I(DdlElement& ddls, int numFace, const Tableau<Vecteur>& taphi,
                                          int nbne, const Vecteur& poids, const Coordonnee& forc,
                                          Fonction_nD* pt_fonct, const ParaAlgoControle& pa);
  // Following line load F0 on edge n, plane or axisymmetric problems only: the same two
  // forms on edge n's residual and load stiffness.
  Vecteur& SM_charge_line_Suiv_E(DdlElement& ddls, int numArete, const Tableau<Vecteur>& taphi, int nbne,
                                 const Vecteur& poids, const Coordonnee& forc, Fonction_nD* pt_fonct,
                                 const ParaAlgoControle& pa, bool atdt);
  Element::ResRaid SMR_charge_line_Suiv_I(DdlElement& ddls, int numArete, const Tableau<Vecteur>& taphi,
                                          int nbne, const Vecteur& poids, const Coordonnee& forc,
                                          Fonction_nD* pt_fonct, const ParaAlgoControle& pa);

 protected:
  // ---- external loads: densities on a face, an edge or the volume, pressure, hydrostatic
  // (bodies in ElemMeca_charges.cc). The kind zeroes the load residual (and stiffness) of
  // face or edge num, or its residual and stiffness for a volume load, creates the strain
  // computer defSurf(num) or defArete(num) on the frontier's metric, then calls. ddl: the
  // face's (edge's, element's) layout; taphi, nbne, poids: shape values, node count and
  // weights of its reference element; atdt: geometry at t+dt (else at t). The load
  // residual holds the external forces; the load stiffness is minus their derivative, built
  // only when pa.Var_charge_externe(). A function scales the load at each point (one value:
  // every component; m values: component by component; pressures use the first value).
  Vecteur& SM_charge_surf_E(DdlElement& ddl, int num, const Tableau<Vecteur>& taphi, int nbne,
                            const Vecteur& poids, const Coordonnee& force, Fonction_nD* pt_fonct,
                            const ParaAlgoControle& pa, bool atdt);
  ResRaid SMR_charge_surf_I(DdlElement& ddl, int num, const Tableau<Vecteur>& taphi, int nbne,
                            const Vecteur& poids, const Coordonnee& force, Fonction_nD* pt_fonct,
                            const ParaAlgoControle& pa);
  Vecteur& SM_charge_line_E(DdlElement& ddl, int num, const Tableau<Vecteur>& taphi, int nbne,
                            const Vecteur& poids, const Coordonnee& force, Fonction_nD* pt_fonct,
                            const ParaAlgoControle& pa, bool atdt);
  ResRaid SMR_charge_line_I(DdlElement& ddl, int num, const Tableau<Vecteur>& taphi, int nbne,
                            const Vecteur& poids, const Coordonnee& force, Fonction_nD* pt_fonct,
                            const ParaAlgoControle& pa);
  // volume_finale: the density is per unit current volume (else per unit initial volume,
  // which gives no stiffness). Refused in an axisymmetric problem.
  Vecteur& SM_charge_vol_E(DdlElement& ddl, const Tableau<Vecteur>& taphi, int nbne, const Vecteur& poids,
                           const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa,
                           bool volume_finale, bool atdt);
  void SMR_charge_vol_I(DdlElement& ddl, const Tableau<Vecteur>& taphi, int nbne, const Vecteur& poids,
                        const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa,
                        bool volume_finale);
  // Pressure pr along the current unit normal n = g1 x g2 / |g1 x g2|: force -pr n per
  // unit current area (face num; edge num in an axisymmetric problem).
  Vecteur& SM_charge_pres_E(DdlElement& ddl, int num, const Tableau<Vecteur>& taphi, int nbne,
                            const Vecteur& poids, double pression, Fonction_nD* pt_fonct,
                            const ParaAlgoControle& pa, bool atdt);
  ResRaid SMR_charge_pres_I(DdlElement& ddl, int num, const Tableau<Vecteur>& taphi, int nbne,
                            const Vecteur& poids, double pression, Fonction_nD* pt_fonct,
                            const ParaAlgoControle& pa);
  // Liquid of weight poidvol per unit volume, free surface through A, N0 its normal out of
  // the liquid: pressure d poidvol (compression), d = N0.(A - M) the depth of the point M;
  // points with d <= 0 are loaded only when sans_limitation.
  Vecteur& SM_charge_hydro_E(DdlElement& ddl, int num, const Tableau<Vecteur>& taphi, int nbne,
                             const Vecteur& poids, const Coordonnee& N0, double poidvol, const Coordonnee& A,
                             bool sans_limitation, const ParaAlgoControle& pa, bool atdt);
  ResRaid SMR_charge_hydro_I(DdlElement& ddl, int num, const Tableau<Vecteur>& taphi, int nbne,
                             const Vecteur& poids, const Coordonnee& N0, double poidvol, const Coordonnee& A,
                             bool sans_limitation, const ParaAlgoControle& pa);

 public:
  // ---- hydrodynamic loads
  // (bodies in ElemMeca_charges_hydrodyna.cc) Motion through a fluid of density poidvol
  // at rest, on face num (3D), edge num (2D) or bar end num (1D): at each point of the
  // entity, of velocity V (speed s, direction u, tangential part Vt of speed st and
  // direction t), unit normal N, c = u.N, a drag rho c_n(s) c u, a transverse force
  // rho c_l(s) c w (w = u x (u x N) normalised in 3D, u turned by +90 degrees in 2D) and a
  // friction c_f(st) t, per unit current area (length); each curve may be null (its
  // term is then absent); coef_mul scales the load. Adds into the entity's load residual
  // (and, with pa.Var_charge_externe(), into its load stiffness, minus the derivative),
  // which the kind zeroed, and adds the forces to the entity's Force_hydroDyna records.
  // A point at rest gives nothing; nothing at all when |poidvol| is below trespetit. In
  // 1D only the drag acts, at the bar end's node. Explicit: geometry and velocity at
  // t+dt when atdt, else at t; implicit: at t+dt.
  Vecteur& SM_charge_hydrodyn_E(const double& poidvol, const Tableau<Vecteur>& taphi, int nbne, Courbe1D* frot_fluid,
                                const Vecteur& poids, Courbe1D* coef_aero_n, int num, const double& coef_mul,
                                Courbe1D* coef_aero_t, const ParaAlgoControle& pa, bool atdt);
  ResRaid SM_charge_hydrodyn_I(const double& poidvol, const Tableau<Vecteur>& taphi, int nbne, Courbe1D* frot_fluid,
                               const Vecteur& poids, DdlElement& ddl, Courbe1D* coef_aero_n, int num,
                               const double& coef_mul, Courbe1D* coef_aero_t, const ParaAlgoControle& pa);

 protected:
  // ---- element results: point printouts, absolute stresses, stress recovery and error
  // Printout of every integration point on sort: positions at 0 and t+dt, then the blocks
  // named in tab ("Green-Lagrange", "Almansi", "Cauchy_global", "Def_mixte_local",
  // "Sigma_mixte_local", "Sigma_principale", "Def_principale", "Resultat_loi",
  // "Vitesse_deformation", "Increment_deformation", "VitDef_principale", "logarithmique"),
  // blocks 1 to 11 when tab is empty. cas: 1 or 11 implicit metric, 2 or 12 explicit at
  // t+dt (1 and 2 first extend the metric's held quantities). The stream's format is
  // restored on return; the strain computer is left past its last point.
  void VarDualSort(std::ostream& sort, Tableau<std::string>& tab, int nbi, int cas);
  // tabVec(p) := the ParaGlob::NbCompTens() absolute components (OrdreContrainte order) of
  // *tabSig(p), with the metric at t of point p; tabVec is resized to the points' count and
  // each vector to the components' count only when their sizes differ. premier: first call
  // for the kind, which then declares the metric quantities it needs.
  void ContraintesEnAbsolues(bool premier, Tableau<TenseurHH*>& tabSig, Tableau<Vecteur>& tabVec);
  // Stress recovery at the nodes, on the configuration and stresses at t: rhs(k) := the
  // integral of N times stress component k (OrdreContrainte order, absolute frame),
  // matrix := the integral of N N^T over the error rule (shapeEr, weightsEr). The element's
  // rule (shape, weights) integrates the departure of the point stresses from their mean,
  // the error rule the mean: a uniform state is its own projection. rhs holds 1, 3 or 6 vectors of nbNoeud entries. In dimension 2,
  // when the law holds a stress across the plane at one of the points at least: returns the
  // integral of N times that stress (a work vector valid until the next call); otherwise
  // nullptr.
  Vecteur* SigmaAuNoeud_ResRaid(int nbNoeud, const Tableau<Vecteur>& shape, const Vecteur& weights,
                            Tableau<Vecteur*>& rhs, Mat_pleine& matrix, const Tableau<Vecteur>& shapeEr,
                            const Vecteur& weightsEr);
  // Error of the element between its point stresses at t and the stresses interpolated
  // from the nodes' SIG values (type 1 only): erreur_sig := the root-mean-square of the
  // difference over the volume, denominateur := that of the point stresses,
  // errElemRelative := their ratio (the absolute error when denominateur < 1e-7);
  // numerateur := erreur_sig. Both errors are kept by the element.
  void Cal_ErrElem(int type, double& errElemRelative, double& numerateur, double& denominateur, int nbNoeud,
                   const Tableau<Vecteur>& shape, const Vecteur& weights, const Tableau<Vecteur>& shapeEr,
                   const Vecteur& weightsEr);
  // rhs(1)(n) := sqrt |mean over the element of N_n times its relative error|: the nodal
  // error's right-hand side, solved with the matrix of the stress recovery. Stops when the
  // element has no relative error yet.
  void Cal_ErrAuxNoeuds(int nbNoeud, const Tableau<Vecteur>& shape, const Vecteur& weights, Tableau<Vecteur*>& rhs);

 public:
  // ---- hourglass control and transverse stabilisation
  // The internal hourglass elements take the element's nodes again.
  void Noeuds_changes() override;
  // Entry i of the stabilisation force or energy table at t+dt; 0 without a record (or
  // out of its range).
  double Force_StabMembBiel(int i) const;
  double Energie_StabMembBiel(int i) const;
  // The stabilisation record (owned by the element), null when none.
  const StabMembBiel* Pt_StabMembBiel() const { return pt_StabMembBiel; }
  // Set-up from a "hourglass_gestion_" block: kind from the block's first name
  // (STABHOURGLASS_PAR_COMPORTEMENT or STABHOURGLASS_PAR_COMPORTEMENT_REDUIT, another name
  // stops), coefficient from its first value; builds the internal element of variant
  // variante (numbered num_elt + 1000000) and for kind 2 one of the host's own variant
  // (num_elt + 20000000), both on the host's nodes and with loi. A variant equal to the
  // host's is refused (the two would share one work storage). The geometry is not used.
  void Init_hourglass_comp(const ElemGeomC0& geom_hourglass, const std::string& variante, LoiAbstraiteGeneral* loi,
                           const BlocGen& bloc);
  Enum_StabHourglass Type_stabHourglass() const { return type_stabHourglass; }
  // Internal hourglass elements (owned by this element).
  const Tableau<ElemMeca*>& Elements_hourglass() const { return tab_elHourglass; }
  // ---- internal hourglass elements built by the family
  // A new element of this element's geometry, interpolation and problem, of variant
  // variante, numbered (num_mail, num_elt), or null when there is none: the factory's kind
  // by default; a family whose fully integrated sibling is no registered kind builds it.
  virtual Element* Nouvel_element_hourglass(int num_mail, int num_elt, const std::string& variante) const;
  // ---- anisotropy frames and dynamic-relaxation mass
  // (bodies in ElemMeca_repere_anisotropie.cc and ElemMeca_masse.cc)
  // Frame of point nb_pti from the block ("repere_anisotropie_", frame name, frame type,
  // construction, function name): with "par_fonction_nD_" the function, evaluated with
  // its scalar and typed arguments (positions, tensors) at the point at t in the global
  // frame, gives 6 values: vector 1 (values 1-3) and vector 2 (values 4-6) normalised,
  // vector 3 their cross product (unit only when the two are orthogonal). 3D and the type
  // "orthonorme_" only; any other construction or type, a count other than 6 or a null
  // direction stop.
  // repere receives the three vectors (dimension 3).
  void DefRepereAnisotropie(int nb_pti, LesFonctions_nD* lesFonctionsnD, const BlocGen& bloc, BaseH& repere);
  // The frame of every point, handed to the point's law record (a point without record
  // is passed over).
  void Mise_a_jour_repere_anisotropie(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD) override;
  // Nodal extended quantity that receives the dynamic-relaxation mass: unnamed until the
  // first initialisation names it "masse_relax_dyn"; kept for the run.
  static Ddl_enum_etendu& Masse_relax_dyn();
  // Switches on the stress invariants of every point and names Masse_relax_dyn() (the
  // argument is not used).
  void InitCalculMatriceMassePourRelaxationDynamique(int casMass_relax);
  // Adds the element's Barnes pseudo-mass h = lambda/8 l (alpha K + beta G + gamma I1/3 +
  // theta/2 Mises) (point means; l the cube root of the volume, the thickness or the
  // length) to Masse_relax_dyn() of each node (which must hold it): casMass_relax 1 or 3
  // the sum, 2 the larger value, 4 or 5 h/a added when h is not below the node's value
  // (a: volume, area or length per node). The invariants must exist (the initialisation
  // above); another case or geometry stops.
  void CalculMatriceMassePourRelaxationDynamique(const double& alpha, const double& beta, const double& lambda,
                                                 const double& gamma, const double& theta, int casMass_relax);
  // ---- tensor results and particular quantities
 public:
  // (bodies in ElemMeca_tensoriels.cc) Typed quantities the element offers (tensors of
  // dimension Dim_sig_eps(), or the space dimension when absolue), all zero.
  List_io<TypeQuelconque> Les_type_evolues_internes(bool absolue) const override;
  // Fills the value of each item of liste at point iteg: absolue chooses the global axes
  // (else the local frame), temps the time of the recomputed strain measures, cas the
  // metric (1, 11 implicit; 2, 12 explicit at t+dt; -1, -2 as held; 1 and 2 first extend
  // the metric's held variables; another value stops). A quantity not handled is reset
  // with a warning. The strain computer is back on its point and measure on return.
  void Valeurs_Tensorielles(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& liste, int iteg, int cas);
  // The geometric quantities (positions, displacement, velocity, acceleration, normals,
  // natural and local frames, numbers) at the point def stands on, from the first
  // non-null metric record (none stops); any other quantity is reset with a warning.
  void Valeurs_Tensorielles_interpoler_ou_calculer(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& liste,
                                                   Deformation& def, const Met_abstraite::Impli* impli,
                                                   const Met_abstraite::Expli_t_tdt* expli_tdt,
                                                   const Met_abstraite::Expli* expli);
  // (bodies in ElemMeca_fct_charge.cc) Values of the load function f at the current point
  // of D (a face or edge point whose metric record was just computed, one of the three
  // given): the scalar arguments and the geometric quantities at the point, the quantities
  // of the material points (stress, strains, ...) at the element's integration point
  // nearest to it in the initial configuration. An argument the element cannot give stops
  // the run naming it. Valid until the next evaluation of f.
  const Tableau<double>& Valeurs_fct_charge(Fonction_nD& f, Deformation& D, const Met_abstraite::Impli* impli,
                                            const Met_abstraite::Expli_t_tdt* expli_tdt,
                                            const Met_abstraite::Expli* expli);
  // The same at point p of the element's own strain computer, its metric just computed.
  const Tableau<double>& Valeurs_fct_charge_pti(Fonction_nD& f, int p);
  // Right after one of the two above, at the same point: dv[3 (c - 1) + j - 1] = d v(c) /
  // d x_j, x the current position of the point, for the first nv (at most 3) values, by
  // central differences on the position arguments (the other arguments held); false, dv
  // untouched, when f has no position argument. The function's result is left changed.
  bool Gradient_fct_charge(Fonction_nD& f, int nv, double* dv);
  // (bodies in ElemMeca_particuliers.cc) Particular quantities offered: those of the
  // strain computer, of the laws, then the element's own (moduli, volumes, integrals,
  // energies, CPU times, numbers).
  List_io<TypeQuelconque> Les_types_particuliers_internes(bool absolue) const override;
  // Every item of liTQ reset, then the active ones filled at point iteg (strain
  // computer, laws, then the element's own); items of a local kind change frame first.
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, int iteg) override;
  // Offers of a face and of an edge (positions, recorded loads, normals, numbers).
  List_io<TypeQuelconque> Les_type_quelconque_de_face(bool absolue) const override;
  List_io<TypeQuelconque> Les_type_quelconque_de_arete(bool absolue) const override;
  // Values at point iteg of face (edge) num, from its strain computer (an edge's for a face
  // of an axisymmetric element); every item keeps its default when the entity has none
  // yet (no load computed there). A normal asked of a one-vector base stays 0, warned.
  void Grandeur_particuliere_face(bool absolue, List_io<TypeQuelconque>& liTQ, int num_face, int iteg) override;
  void Grandeur_particuliere_arete(bool absolue, List_io<TypeQuelconque>& liTQ, int num_arete, int iteg) override;

 protected:
  // ---- common to the element kinds: instance count, nodes, points, law (ElemMeca_genres.cc)
  // Count nb of a kind whose first instance is the program's bare prototype: true (nb set
  // to 1) for that first one.
  static bool Prototype_du_genre(int& nb);
  // A copy joins the kind of count nb: refused while the kind's only instance is its
  // prototype (garde) or when the source has no shared data (nom: the class, in messages).
  static void Copie_du_genre(int& nb, bool garde, bool source_avec_donnees, const char* nom);
  // One instance fewer in count nb: true when none is left (the shared data may go).
  static bool Quitte_du_genre(int& nb);
  // Strain computers of the stiffness, error and mass points on the metric met.
  void Cree_deformations(Met_abstraite& met, ElemGeomC0& geom, ElemGeomC0& geomErr, ElemGeomC0& geomMasse);
  // nbi numbered points of dimtens-dimensional tensors in pts, and as many empty per-point
  // law, strain and energy records.
  void Dimensionne_points(LesPtIntegMecaInterne& pts, int nbi, int dimtens);
  // Gives each node the positions X1..Xdim it lacks (those above nlibres out of service),
  // never those it has (that would overwrite their values). Null nodes are passed over.
  void Ajoute_positions(int nlibres);
  // Nodes set and holding every position; else prints sans_noeuds or sans_positions.
  bool Noeuds_et_positions(const std::string& sans_noeuds, const std::string& sans_positions,
                           const char* classe);
  // A null law stops with a message.
  void Verifie_loi(const LoiAbstraiteGeneral* loi);
  // The mechanical, thermo-physical or friction law, with the records of its nbi points.
  void Associe_loi(LoiAbstraiteGeneral* loi, int nbi, LesPtIntegMecaInterne& pts);
  // Commit (roll back) of the points pts, of the law, thermal and strain records of their
  // nbi points, then of the element-level quantities.
  void Points_TdtversT(LesPtIntegMecaInterne& pts, int nbi);
  void Points_TversTdt(LesPtIntegMecaInterne& pts, int nbi);
  // Every unknown of t, node by node, put in (service true) or out of service.
  void Ddl_en_service(const DdlElement& t, bool service);
  // The kind's shared work storage the element computes into; the faces' only when given.
  void Relie_stockage_genre(Vecteur& res, Mat_pleine& raid, Mat_pleine& masse, Tableau<Vecteur*>& resA,
                            Tableau<Mat_pleine*>& raidA, Tableau<Vecteur*>& resN, Tableau<Mat_pleine*>& raidN,
                            Tableau<Vecteur*>* resS = nullptr, Tableau<Mat_pleine*>* raidS = nullptr);

 private:
  // One frontier of section 1 (faces), 2 (edges) or 3 (points): see Frontiere_surfacique.
  ElFrontiere* Frontiere_une(int section, int num, bool force);
  // A new frontier num of a section, from the kind's builder (faces, edges) or a point.
  ElFrontiere* Nouvelle_frontiere(int section, int num) override;
  // Frees the owned members (destructor).
  void Libere_possessions() noexcept;
  // Copies and frees of the records of later features (absent in this build: nothing to
  // do when null).
  static StabMembBiel* Copie_StabMembBiel(const StabMembBiel* s);
  static void Supprime_StabMembBiel(StabMembBiel* s) noexcept;
  static void Supprime_LesChargeExt(LesChargeExtSurElement* c) noexcept;
  static void Zero_LesChargeExt(LesChargeExtSurElement* c);
  static double EE_total_StabMembBiel(const StabMembBiel* s);
  static void TdtversT_StabMembBiel(StabMembBiel* s);
  static void TversTdt_StabMembBiel(StabMembBiel* s);
  // The stabilisation record's "to compute" switch (a record exists).
  bool Stab_Aa_calculer() const;
  // Tells an external-program law which element and point it computes.
  void Indique_pti_Umat(int i);
  // The law's call for point i, guarded: the non-convergence of the law is reported and
  // thrown again, error exits pass unchanged, anything else is reported and becomes
  // Err_inconnue_ElemMeca.
  void Signale_erreur_loi(int i, bool inconnue) const;
  // Point i whose metric has no inverse: reported with the element, thrown as a Jacobian
  // failure (the step is cut).
  [[noreturn]] void Signale_metrique_singuliere(int i) const;
  // The law's call appel() for point i, its failures reported and thrown as above;
  // avant() runs first on each failure (to leave the metric whole, say).
  template <class Appel, class Avant>
  void Loi_gardee(int i, Appel&& appel, Avant&& avant) const;
  // Jacobian checks of point i; false when the point is to be dropped.
  bool Verif_jacobien(int i, double jacobien, double jacobien_0, const BaseB* giB_0, const BaseB* giB_tdt,
                      const ParaAlgoControle& pa) const;
  // Prepares sig_bulkHH from point 1's stress at t.
  void Prepare_sig_bulk();
  // Debug prompt: true when the user asks for the printout (only from a terminal).
  static bool Demande_affichage(const char* question);
  // The element's number, mesh, stiffness and residual on standard output.
  void Affiche_raideur_residu(const char* entete, bool avec_raideur) const;
  // ---- loads applied to the element
  // The record in the element's restart block (flag 1 and the record, or flag 0).
  void Ecrit_LesChargeExt(std::ostream& sort, int cas) const;
  void Lit_LesChargeExt(std::istream& ent, int cas);
  // The face-n list of following surface loads of the record, sized to nbpti points.
  Tableau<Coordonnee>& Liste_PressDir(int numFace, int nbpti);
  // The edge-n list of following line loads of the record, sized to nbpti points.
  Tableau<Coordonnee>& Liste_LineiqueSuiveuse(int numArete, int nbpti);
  // Scales the m components of A by the function's values at the current point of def,
  // the factor of component i into facteur[i]; with grad given, grad[3 i + j - 1] gets the
  // derivative of that factor with respect to x_j of the point, and the return says
  // whether the function depends on the position.
  bool Echelle_fct_charge_suiv(Fonction_nD* pt_fonct, Deformation& def, const Met_abstraite::Impli* impli,
                               const Met_abstraite::Expli* expli, double* A, int m, const char* quoi,
                               double* facteur, double* grad);
  // ---- hydrodynamic loads
  // The 1D form at bar end num (implicit when ddl is given; the raid pointer is null in
  // the explicit form).
  ResRaid Charge_hydrodyn_bout(const double& poidvol, const Tableau<Vecteur>& taphi, int nbne, const Vecteur& poids,
                               DdlElement* ddl, Courbe1D* coef_aero_n, int num, const double& coef_mul,
                               const ParaAlgoControle& pa, bool atdt);
  // ---- hourglass control and transverse stabilisation
  // Value of the global counter g (an Enum_GrandeurGlobale); stops with texte when the
  // algorithm does not publish it.
  int Compteur_global_stab(int g, const char* texte) const;
  // Work vectors of the stacked nodal quantities (1: increment from t, 2: force); shared by
  // every element, valid during one evaluation.
  static Tableau<Vecteur> vec_hourglass;
  // The internal elements of e built again for this copy (same kinds and numbers, this
  // element's nodes, the same law) and its stored stiffness copied.
  void Copie_hourglass(const ElemMeca& e);
  // The first internal element; stops with a message when the set-up was not made.
  ElemMeca& Element_hourglass(const char* operation) const;
  // vec_hourglass(1) := the nodal increment from t to t+dt.
  void Increment_hourglass();
  // Linear spring Ks on the increment: residu -= c' Ks dX, E_Hourglass set; returns c'.
  double Force_hourglass_lineaire(const Mat_pleine& Ks);
  // Stabilisation work storage: the kind's, or class-wide storage when the kind gives
  // none, sized to the element's ddl and zeroed.
  void Prepare_stockage_stab();
  // First value of f at point iteg (scalar and typed arguments at t+dt; cas 1 implicit, 2
  // explicit).
  double Valeur_fct_stab(Fonction_nD* f, int iteg, int cas);
  // Intensity of the stabilisation for the call iteg (recomputing the reference at the
  // implicit closing call 0); stops on a combination not foreseen.
  double Alpha_stab(int iteg, int nbint, bool implicite);
  // Bounding of residu_stab by the external normal force or the acceptable displacement;
  // normale: the element normal (3 values), null for the nodal normals.
  void Limitation_stab(double alpha, const Tableau<double>* selection, const double* normale, int niveau,
                       bool implicite);
  // Forces (and stiffness) of the nodal-normal kinds into residu_stab and raid_stab.
  void Stab_noeuds(double alpha, int nbint, const Tableau<double>* selection, int niveau, bool implicite);
  // residu += residu_stab (and raideur += raid_stab), with the printout above level 9.
  void Ajoute_stab(int niveau, bool implicite, const char* fin);
  // ---- tensor results and particular quantities
  // The face (face true) or edge values of Grandeur_particuliere_face and _arete.
  void Grandeur_particuliere_frontiere(bool absolue, List_io<TypeQuelconque>& liTQ, int num, int iteg, bool face);
  // ---- element complements
  // A new stabilisation record from the block (kind, "une_valeur_numerique_" value or
  // "une_fonction_nD_" name, option pairs), sized to the nodes (nodal-normal kinds) or to
  // the geometry's points; it replaces the record held. A value that is not a number, an
  // unknown kind or function, a function of more than one scalar stop with a message.
  void Complete_stabilisation(const BlocGen& bloc, LesFonctions_nD* lesFonctionsnD);
  // The function nom of the store (it must exist and give one scalar, else the message
  // ends with non_scalaire and the run stops).
  Fonction_nD* Fonction_stabilisation(const std::string& nom, LesFonctions_nD* lesFonctionsnD,
                                      const char* non_scalaire);

  // ---- implicit and explicit loops: metric at 0 and t kept within an increment
  // True once a whole loop has stored the metric at 0 and t in every point's
  // strain record while premier_calcul_loi holds: the next loops of the increment restore
  // it instead of recomputing it; a roll back keeps it, the state of t unchanged.
  bool metrique_0_t_stockee = false;

 protected:
  // ---- implicit loop: sums over the points asked by a kind whose thickness follows the
  // stress (membranes in plane stress). When both are set (not owned, sized nddl and zeroed
  // by the kind), the loop adds at every point the variations of the Jacobian and of the
  // stress trace sigma^ij g_ij per ddl; the kind resets them to null after the loop.
  Vecteur* somme_d_jacobien = nullptr;
  Vecteur* somme_d_trace_sig = nullptr;
  // With both: when also set (sized nddl, zeroed), the loop adds there each point's trace
  // variation times Pente_epaisseur_pti(i); trace_sig_pti is the loop's work (sized nddl).
  Vecteur* somme_d_epaisseur = nullptr;
  Vecteur* trace_sig_pti = nullptr;
  // The variation of point i's thickness with its stress trace; base: none.
  virtual double Pente_epaisseur_pti(int) { return 0.; }
  // Or, when its law has it, the variation of its h/h0 per ddl, with h0 (taken in place of
  // the slope); base: none (null).
  virtual const Vecteur* Variation_epaisseur_pti(int, double& /*h0*/) { return nullptr; }
};

#endif
