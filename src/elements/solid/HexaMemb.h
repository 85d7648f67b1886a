#ifndef HEXAMEMB_H
#define HEXAMEMB_H

// Base of the hexahedral volume elements of 3D mechanics. ElemMeca carries the
// integration loops, point states, laws and energies; HexaMemb adds what a family of
// volume elements shares: everything that is the same for all elements of one concrete
// kind (reference elements, layouts, metric, work tensors, result storage) is built once
// per kind in a DonnComHexa record, reached through the kind's UneFois record, and sized
// by the kind's NombresConstruire counts (all three static members of the concrete
// class). An element instance holds only its nodes, its strain objects and its point
// states.
//
// Results (residual, stiffness, mass, smoothing system) are returned by pointer into the
// kind's shared storage: valid until the next element of the same kind computes.

#include <iosfwd>
#include <list>
#include <string>

#include "elements/ElemMeca.h"
#include "elements/LesPtIntegMecaInterne.h"
#include "elements/solid/DonnComHexa.h"

class HexaMemb : public ElemMeca
{
 public:
  using NombresConstruire = hexa::NombresConstruire;
  using UneFois = hexa::UneFois;
  using DonnComHexa = hexa::DonnComHexa;

  // The ElemMeca part with these values; no kind records yet (unefois, nombre null).
  HexaMemb(int num_maillage, int num_elt, Enum_interpol id_interp, Enum_geom id_geom, std::string info = "");
  HexaMemb(int num_maillage, int num_elt, Enum_interpol id_interp, Enum_geom id_geom,
           const Tableau<Noeud*>& tab, std::string info = "");
  // Copies the ElemMeca part, the kind records and the point states and points the result
  // storage at the kind's shared data; the source must hold the shared data.
  HexaMemb(const HexaMemb& a);
  HexaMemb& operator=(const HexaMemb&) = delete;
  ~HexaMemb() override;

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
  // Hourglass set-up (body in HexaMemb_hourglass.cc): off in the kinds without a hourglass
  // reference element; in the others an internal element of the fully integrated sibling
  // ("" for the linear kinds, "_cm27pti" for the quadratic ones).
  Element* Complet_Hourglass(LoiAbstraiteGeneral* loi, const BlocGen& bloc) override;
  void Info_com_Element(UtilLecture* entreePrinc, std::string& nom, Tableau<Noeud*>* tabMaillageNoeud) override;
  // The six faces as frontiers (faces only; force: deleted and built again first).
  const Tableau<ElFrontiere*>& Frontiere(bool force) override { return Frontiere_elemeca(1, force); }
  bool SurfExiste(int num) const override { return num >= 1 && num <= 6; }
  bool AreteExiste(int num) const override { return num >= 1 && num <= 12; }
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
  // the nodes' X1..X3 after re-linking them). Bodies in HexaMemb_base_info.cc.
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
  // (the latter in HexaMemb_resultats.cc).
  void LectureContraintes(UtilLecture* entreePrinc) override;
  void ContraintesAbsolues(Tableau<Vecteur>& tabSig) override;

  // ---- loads on a face, an edge, the volume (bodies in HexaMemb_charges.cc): each zeroes
  // the kind's load storage of the entity, prepares the entity's strain computer and hands
  // over to the ElemMeca integrator; the result lives in the kind's shared storage.
  Vecteur SM_charge_surfacique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                   const ParaAlgoControle& pa) override;
  Vecteur SM_charge_surfacique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                     const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_surfacique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                  const ParaAlgoControle& pa) override;
  Vecteur SM_charge_pression_E_t(double pression, Fonction_nD* pt_fonct, int numFace,
                                 const ParaAlgoControle& pa) override;
  Vecteur SM_charge_pression_E_tdt(double pression, Fonction_nD* pt_fonct, int numFace,
                                   const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_pression_I(double pression, Fonction_nD* pt_fonct, int numFace,
                                const ParaAlgoControle& pa) override;
  Vecteur SM_charge_lineique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                 const ParaAlgoControle& pa) override;
  Vecteur SM_charge_lineique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                   const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_lineique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                const ParaAlgoControle& pa) override;
  Vecteur SM_charge_volumique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa,
                                  bool volume_finale) override;
  Vecteur SM_charge_volumique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa,
                                    bool volume_finale) override;
  ResRaid SMR_charge_volumique_I(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa,
                                 bool volume_finale) override;
  Vecteur SM_charge_hydrostatique_E_t(const Coordonnee& N, double poidvol, int numFace, const Coordonnee& A,
                                      const ParaAlgoControle& pa, bool sans_limitation) override;
  Vecteur SM_charge_hydrostatique_E_tdt(const Coordonnee& N, double poidvol, int numFace, const Coordonnee& A,
                                        const ParaAlgoControle& pa, bool sans_limitation) override;
  ResRaid SMR_charge_hydrostatique_I(const Coordonnee& N, double poidvol, int numFace, const Coordonnee& A,
                                     const ParaAlgoControle& pa, bool sans_limitation) override;
  // ---- hydrodynamic loads on face numFace (bodies in HexaMemb_charges.cc)
  Vecteur SM_charge_hydrodynamique_E_t(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                       int numFace, const double& coef_mul, Courbe1D* coef_aero_t,
                                       const ParaAlgoControle& pa) override;
  Vecteur SM_charge_hydrodynamique_E_tdt(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                         int numFace, const double& coef_mul, Courbe1D* coef_aero_t,
                                         const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_hydrodynamique_I(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                      int numFace, const double& coef_mul, Courbe1D* coef_aero_t,
                                      const ParaAlgoControle& pa) override;

  // ---- the kind's records
  // The kind's shared data; the element must hold it (not the bare first object).
  DonnComHexa& doCoMemb() const { return *unefois->doCoMemb; }
  // The element's point states (read access for outputs and checks).
  const LesPtIntegMecaInterne& Pt_integ_meca() const { return lesPtIntegMecaInterne; }
  // The kind's counts (null in a bare object).
  const NombresConstruire* Nombres() const { return nombre; }

  // ---- element results (bodies in HexaMemb_resultats.cc)
  // Stress recovery at the nodes: the element's right-hand sides (one per stress component)
  // and projection matrix, in the kind's resErr and raidErr; valid until the next element
  // of the kind computes.
  Er_ResRaid ContrainteAuNoeud_ResRaid() override;
  // Nodal error: resErr(1) holds the element's right-hand side; raidErr is that of the last
  // stress recovery.
  Er_ResRaid ErreurAuNoeud_ResRaid() override;
  // Stress error of the element against the nodes' recovered stresses (type 1 only).
  void ErreurElement(int type, double& errElemRelative, double& numerateur, double& denominateur) override;
  // ---- tensor results
  // (body in HexaMemb_tensoriels.cc) Typed values at point iteg, with the output case of
  // the kind as Valeur_a_diff_temps; stops before any computation of the kind.
  void ValTensorielle_a_diff_temps(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& enu, int iteg) override;
  // ---- linear buckling (body in HexaMemb_flambage.cc)
  // Geometric (stress) and initial stiffness at the state at t+dt, in the kind's matGeom
  // and matInit: valid until the next element of the kind computes them.
  MatGeomInit MatricesGeometrique_Et_Initiale(const ParaAlgoControle& pa) override;

 protected:
  // Builds the kind's shared data when it does not exist, then wires this element to it;
  // returns the shared data. The reference elements are taken over when the data is
  // built, deleted otherwise. sans_init_noeud: keep the node table as it is.
  DonnComHexa* Init(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse, ElemGeomC0* hourglass,
                    bool sans_init_noeud);
  // A new shared-data record for the kind's counts, owning the four reference elements.
  DonnComHexa* Def_DonneeCommune(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse, ElemGeomC0* hourglass);
  // Releases the kind's shared data when its live count is 0 (the kind may then be built
  // anew: its flags go back to 0).
  void Destruction();
  // Output case of the kind (1, 2, 11, 12) after its first computations; 0 before any.
  int Cas_sortie();

  // Banner of the kind (class name nom, kind text texte, point count, fin) between two rows
  // of asterisks, then the point printout once the kind has computed (nothing before).
  void AfficheVarDual_genre(std::ostream& sort, Tableau<std::string>& tab, const char* nom, const char* texte,
                            const char* fin);

  UneFois* unefois = nullptr;                 // the kind's record (not owned); null in a bare object
  const NombresConstruire* nombre = nullptr;  // the kind's counts (not owned)
  LesPtIntegMecaInterne lesPtIntegMecaInterne;  // the element's point states

 private:
  Vecteur* CalculResidu(bool en_tdt, const ParaAlgoControle& pa);
  // Face (face true) or edge num made ready for a load of use 0 (explicit at t), 1
  // (explicit at t+dt) or 2 (implicit): its load storage zeroed, its frontier and strain
  // computer built when absent, its metric told once per kind and use what to compute.
  ElFrontiere* Prepare_charge(bool face, int num, int usage);
  // The element's residual (and stiffness) zeroed, the metric told what a volume load uses.
  void Prepare_charge_volume(int usage);
  // Points the ElemMeca storage pointers at the kind's shared data.
  void Relie_stockage();
  // ---- element results
  // Declares once per kind the metric quantities of the computations at t (residual at t,
  // absolute stresses, recovery and error).
  void Declare_liste_t();
};

#endif
