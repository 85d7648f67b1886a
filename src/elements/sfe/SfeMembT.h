#ifndef SFEMEMBT_H
#define SFEMEMBT_H

// Common part of the SFE shell triangles (TriaSfe1 ... TriaQSfe3): rotation-free shells whose
// bending comes from a curvature that the SFE metric computes from the element's own
// triangle and the outer vertex of each neighbouring triangle. The element's node table is
// that patch: the nbne own nodes, then one outer node per edge (entry nbne + a faces own
// vertex a; an edge without neighbour repeats vertex a there). Its degrees of freedom are
// the positions of every patch node, plus EPAIS on each own node when the thickness is a
// nodal degree of freedom (no thickness record).
//
// Everything that is the same for all elements of a kind (reference triangles and
// segments, layouts, metric, variation tensors, residual, stiffness, mass and load storage)
// lives once per kind in a DonnComSfe, reached through the kind's UneFois record and sized
// by the kind's NombresConstruire (static members of the concrete class). The residual,
// stiffness, mass and load results are returned by pointer into that storage: valid until
// the next element of the same kind computes.
//
// Integration points: nbis surface points times nbie thickness points, point number
// (s - 1) nbie + e, the thickness index running fastest.

#include <iosfwd>
#include <string>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "containers/Tableau2.h"
#include "elements/ElemMeca.h"
#include "points/Epai.h"
#include "points/LesPtIntegMecaInterne.h"
#include "enums/EnuTypeCL.h"
#include "geometry/Coordonnee3.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_Sfe1.h"
#include "nodes/DdlElement.h"
#include "reference_elements/GeomSeg.h"

class DeformationSfe1;
class PtIntegMecaInterne;
class TenseurBB;
class TenseurHH;

class SfeMembT : public ElemMeca
{
 public:
  // ---------------------------------------------------------------------------------
  // Records of a kind and of an element
  // ---------------------------------------------------------------------------------

  // Thickness datum of an element: an owned record at 0, t and t+dt, or null when the
  // thickness is the nodal degree of freedom EPAIS.
  class Donnee_specif
  {
   public:
    // A record at Element::epaisseur_defaut (thickness not given).
    Donnee_specif();
    // A record with e at 0, t and t+dt.
    explicit Donnee_specif(double e);
    // A copy of *e, or no record when e is null.
    explicit Donnee_specif(const Epai* e);
    Donnee_specif(const Donnee_specif& a);
    // Copies the values into the existing record, creates one when only the source has
    // one, deletes its own when the source has none.
    Donnee_specif& operator=(const Donnee_specif& a);
    ~Donnee_specif();

    Epai* epais = nullptr;  // owned; null: nodal thickness
  };

  // The fixed counts of a kind.
  struct NombresConstruire
  {
    int nbne = 0;     // nodes of the own triangle
    int nbneAs = 0;   // nodes of the patch (own nodes and one outer node per edge)
    int nbneA = 0;    // nodes of one edge
    int nbis = 0;     // surface points of the stiffness set
    int nbie = 0;     // thickness points of the stiffness set
    int nbisEr = 0;   // surface points of the error and stress-recovery set
    int nbieEr = 0;   // thickness points of the error set
    int nbisS = 0;    // surface points of the surface loads
    int nbiA = 0;     // points on an edge (line loads)
    int nbisMas = 0;  // surface points of the mass set
    int nbieMas = 0;  // thickness points of the mass set

    constexpr NombresConstruire() = default;
    constexpr NombresConstruire(int ne, int neAs, int neA, int is, int ie, int isEr, int ieEr, int isS, int iA,
                                int isMas, int ieMas)
      : nbne(ne), nbneAs(neAs), nbneA(neA), nbis(is), nbie(ie), nbisEr(isEr), nbieEr(ieEr), nbisS(isS), nbiA(iA),
        nbisMas(isMas), nbieMas(ieMas)
    {
    }
  };

  class DonnComSfe;

  // First-pass flags and instance count of a kind (one static object per concrete kind);
  // all zero at program start. Its destructor releases the kind's shared data at exit.
  struct UneFois
  {
    UneFois() = default;
    UneFois(const UneFois&) = delete;
    UneFois& operator=(const UneFois&) = delete;
    ~UneFois();

    DonnComSfe* doCoMemb = nullptr;  // the kind's shared data (owned), null until the first real element
    int CalResPrem_t = 0;            // metric quantities at t (residual at t, recovery, stresses)
    int CalResPrem_tdt = 0;          // explicit residual at t+dt
    int CalimpPrem = 0;              // implicit computation (the curvature test sets it too)
    int dualSortSfe = 0;             // output counter of the kind
    int CalSMlin_t = 0, CalSMlin_tdt = 0, CalSMRlin = 0;     // line loads
    int CalSMsurf_t = 0, CalSMsurf_tdt = 0, CalSMRsurf = 0;  // surface, pressure, volume, fluid loads
    int CalMasPrem = 0;              // mass matrix
    int nbElemDuType = 0;            // constructed objects of the kind, the prototype included
  };

  // Shared data of a kind; n = number of degrees of freedom of the patch table. Owns every
  // pointer it holds (reference triangles, tensors, vectors, matrices).
  class DonnComSfe
  {
   public:
    // The pieces are copied, the triangles kept by pointer (owned from now on); the
    // variation tensors are created with the dimension met_sfe reports.
    DonnComSfe(ElemGeomC0* facette, const GeomSeg& segEpais, const DdlElement& tab_ddl,
               const DdlElement& tab_ddl_facette, const Tableau<int>& ordreDdl, const Met_Sfe1& met_sfe,
               const Met_abstraite& met_facette, const Tableau<EnuTypeCL>& tabTypeCL_defaut,
               const Tableau<Coordonnee3>& vplan_defaut, ElemGeomC0* facetteS, const GeomSeg& segArete,
               const DdlElement& tab_ddl_sig, const DdlElement& tab_Sig1, const Tableau<Vecteur*>& resErr,
               const Mat_pleine& raidErr, ElemGeomC0* facetteEr, const GeomSeg& segEpaisEr, const Vecteur& residu,
               const Mat_pleine& raideur, const Tableau<Vecteur*>& res_extN, const Tableau<Mat_pleine*>& raid_extN,
               const Tableau<Vecteur*>& res_extA, const Tableau<Mat_pleine*>& raid_extA,
               const Tableau<Vecteur*>& res_extS, const Tableau<Mat_pleine*>& raid_extS,
               const Mat_pleine& matrice_masse, ElemGeomC0* facetteMas, const GeomSeg& segEpaisMas, int nbis,
               int nbie);
    DonnComSfe(const DonnComSfe&) = delete;
    DonnComSfe& operator=(const DonnComSfe&) = delete;
    ~DonnComSfe();

    ElemGeomC0* facette;                       // stiffness triangle: nbis points, nbne nodes
    GeomSeg segEpais;                          // thickness segment of the stiffness set
    DdlElement tab_ddl;                        // degrees of freedom of the patch
    DdlElement tab_ddl_facette;                // X1, X2, X3 of the own nodes
    Tableau<int> ordreDdl;                     // position in tab_ddl of each dof in computation order
    Met_Sfe1 met_sfe;                          // the kind's metric
    Met_abstraite met_facette;                 // metric of the plain own triangle
    Tableau<EnuTypeCL> tabTypeCL_defaut;       // RIEN_TYPE_CL on each edge
    Tableau<Coordonnee3> vplan_defaut;         // three zero vectors
    Tableau<TenseurBB*> d_epsBB;               // strain variation per dof
    Tableau<TenseurHH*> d_sigHH;               // stress variation per dof
    Tableau<Tableau2<TenseurBB*> > d2_epsBB;   // per point (nbis x nbie), n x n second variations
    ElemGeomC0* facetteS;                      // triangle of the surface loads
    GeomSeg segArete;                          // edge segment (line loads)
    DdlElement tab_ddl_arete;                  // X1, X2, X3 of the nodes of an edge
    DdlElement tab_ddl_sig;                    // stress dof of each own node
    DdlElement tab_Sig1;                       // SIG11 alone on each own node
    Tableau<Vecteur*> resErr;                  // right-hand sides of the nodal recovery
    Mat_pleine raidErr;                        // matrix of the nodal recovery
    ElemGeomC0* facetteEr;                     // triangle of the error set
    GeomSeg segEpaisEr;                        // thickness segment of the error set
    Vecteur residu;                            // residual of the kind's elements
    Mat_pleine raideur;                        // stiffness of the kind's elements
    Tableau<Vecteur*> res_extN;                // per-node load storage (one shared vector)
    Tableau<Mat_pleine*> raid_extN;            // (one shared matrix)
    Tableau<Vecteur*> res_extA;                // edge load storage (one shared vector)
    Tableau<Mat_pleine*> raid_extA;            // (one shared matrix)
    Tableau<Vecteur*> res_extS;                // surface load storage (one entry)
    Tableau<Mat_pleine*> raid_extS;
    Mat_pleine matrice_masse;                  // 1 x n (lumped) or n x n (consistent)
    ElemGeomC0* facetteMas;                    // triangle of the mass set
    GeomSeg segEpaisMas;                       // thickness segment of the mass set
    Mat_pleine* matStab = nullptr;             // transverse stabilisation storage, null until asked
    Vecteur* vecStab = nullptr;
    Tableau<double>* noeudsStab = nullptr;     // 1 for the own nodes, 0 for the outer nodes
    // True once one implicit computation of the kind ran through every point with the
    // second strain variations computed (they are then reused).
    bool d2_epsBB_rempli = false;
    // Shape values and weights of the stiffness set per integration point (surface point
    // (i - 1) / nbie + 1, weight ws we / 2): the tables of the point loops of ElemMeca.
    Tableau<Vecteur> phi_pti;
    Vecteur poids_pti;
  };

  // ---------------------------------------------------------------------------------
  // Construction (the concrete kinds call these)
  // ---------------------------------------------------------------------------------

  // The ElemMeca part; no kind records, default thickness record, empty point states.
  SfeMembT();
  SfeMembT(int num_maillage, int num_elt, Enum_interpol id_interp, Enum_geom id_geom, std::string variante);
  SfeMembT(int num_maillage, int num_elt, Enum_interpol id_interp, Enum_geom id_geom, const Tableau<Noeud*>& tab,
           std::string variante);
  // Shares the kind records, copies the thickness and the point states, points the result
  // storage at the kind's data; own edge-condition tables are copied, shared ones shared.
  SfeMembT(const SfeMembT& a);
  SfeMembT& operator=(const SfeMembT&) = delete;
  ~SfeMembT() override;

  // ---------------------------------------------------------------------------------
  // Element base operations
  // ---------------------------------------------------------------------------------

  // ElemMeca's test, then the thickness, the nodes and their X (and EPAIS) dof.
  int TestComplet() override;
  void Libere() override;
  // Reads nbneAs node numbers (they may run over several records), then ConstTabDdl.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, Tableau<Noeud*>* tabMaillageNoeud) override;
  // "epaisseurs", "stabilisation_transvers_membrane_biel_", the rest to ElemMeca.
  Element* Complete(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD) override;
  ElemGeomC0& ElementGeometrique() const override { return *DoCo().facette; }
  const ElemGeomC0& ElementGeometrique_const() const override { return *DoCo().facette; }
  const DdlElement& TableauDdl() const override { return DoCo().tab_ddl; }
  // Mechanical, thermo-physical or friction law; the dimension must suit the thickness kind.
  void DefLoi(LoiAbstraiteGeneral* loi) override;
  // No hourglass control: returns the element unchanged.
  Element* Complet_Hourglass(LoiAbstraiteGeneral* loi, const BlocGen& bloc) override;
  void Info_com_Element(UtilLecture* entreePrinc, std::string& nom, Tableau<Noeud*>* tabMaillageNoeud) override;
  // The own nodes of the facet follow the node table (a merge replaces nodes).
  void Noeuds_changes() override { Remplit_noeuds_facette(); }
  int NbPtInteg(Enum_ddl enu) const override;
  // Edges and face of the own triangle (the outer nodes belong to none).
  const Tableau<ElFrontiere*>& Frontiere(bool force) override;
  bool SurfExiste(int num) const override;
  bool AreteExiste(int num) const override;
  // X1..Xdim free on every patch node; EPAIS on the own nodes when the thickness is nodal.
  void ConstTabDdl() override;
  int Dim_sig_eps() const override { return 2; }
  const DdlElement& Tableau_de_Sig1() const override { return DoCo().tab_Sig1; }
  // Abscissa in [-1, 1] of thickness point i of the kind's thickness segment.
  virtual double KSI(int i) = 0;

  // ---- edge conditions
  // Condition of edge num_arete (1..3): TANGENTE_CL with its vector, or RIEN_TYPE_CL.
  void DefCondLim(const EnuTypeCL& type, const Coordonnee3& vect, const int& num_arete);
  // Conditions of all edges at once (size 0, or 3 TANGENTE_CL).
  void DefCondLim(const Tableau<EnuTypeCL>& tab, const Tableau<Coordonnee3>& vplan_in);
  // Stops the run when the kind's curvature ignores the edge conditions (SFE1, SFE2): a
  // TANGENTE_CL condition on edge num_arete could not be honoured.
  void Verif_tangente_possible(int num_arete) const;

  // ---------------------------------------------------------------------------------
  // Residual, tangent, mass (bodies in SfeMembT_calculs.cc)
  // ---------------------------------------------------------------------------------

  Vecteur* CalculResidu_t(const ParaAlgoControle& pa) override { return CalculResidu(false, pa); }
  Vecteur* CalculResidu_tdt(const ParaAlgoControle& pa) override { return CalculResidu(true, pa); }
  // Explicit internal forces at t+dt (atdt) or at t.
  Vecteur* CalculResidu(bool atdt, const ParaAlgoControle& pa);
  ResRaid Calcul_implicit(const ParaAlgoControle& pa) override;
  Mat_pleine* CalculMatriceMasse(Enum_calcul_masse type_calcul_masse) override;
  Er_ResRaid ContrainteAuNoeud_ResRaid() override;
  Er_ResRaid ErreurAuNoeud_ResRaid() override;
  void ErreurElement(int type, double& errElemRelative, double& numerateur, double& denominateur) override;
  void TdtversT() override;
  void TversTdt() override;
  void Inactive_ddl_primaire() override;
  void Active_ddl_primaire() override;
  void Plus_ddl_Sigma() override;
  void Inactive_ddl_Sigma() override;
  void Active_ddl_Sigma() override;
  void Active_premier_ddl_Sigma() override;
  void LectureContraintes(UtilLecture* entreePrinc) override;
  void ContraintesAbsolues(Tableau<Vecteur>& tabSig) override;

  // ---------------------------------------------------------------------------------
  // Thickness and curvature tests (bodies in SfeMembT_epaisseur.cc)
  // ---------------------------------------------------------------------------------

  // New thickness of point i: h0 h/h0 when the law gives its thickness ratio, otherwise from
  // its Jacobian change and its mean-stress change through the bulk modulus (the old one kept
  // when the data look wrong); the point volume is multiplied by it. The control parameters
  // are not used.
  void CalEpaisseurAtdtExp_et_vol_pti(int i, const double& epaisseur_0, const ParaAlgoControle& pa,
                                      const double& epaisseur_t, PtIntegMecaInterne& ptIntegMeca,
                                      double& epaisseur_tdt, const Met_abstraite::Expli_t_tdt& ex);
  void CalEpaisseurAtdtImp_et_vol_pti(int i, const double& epaisseur_0, const ParaAlgoControle& pa,
                                      const double& epaisseur_t, PtIntegMecaInterne& ptIntegMeca,
                                      double& epaisseur_tdt, const Met_abstraite::Impli& ex);
  // The thickness h0 h/h0 of point i by its law's own plane-stress state, when the law gives
  // the ratio; a ratio with no thickness (no finite positive value) fails the point.
  bool Epaisseur_de_la_loi(int i, double epaisseur_0, double& h);
  // Mean form over all points: the thickness at t+dt (atdt) or at t, updated and returned.
  double& CalEpaisseurMoyenne_et_vol_pti(bool atdt);
  // Warns when the point's Jacobian leaves the allowed ratio to the facet's.
  void Delta_Jacobien_anormal(const Deformation::SaveDefResul* saveDef, int nisur, int niepais);
  // Six-node kinds: the bending energy of the gap between the curvature of the own
  // quadratic surface and the patch curvature (its change since time 0, with the plate
  // modulus of the law at the first thickness point of each surface point), added to R and,
  // when K is given, its tangent to K; at t+dt or at t. Nothing for the other kinds.
  void Ecart_quadratique(Vecteur& R, Mat_pleine* K, bool atdt);
  // 1 when every point's curvature passes the test, 0 at the first abnormal one, -1 when
  // the test itself failed.
  int Test_courbure_anormale3(Enum_dure temps, double tolerance);
  // Thickness at a time: the record's, or the nodal EPAIS at the current point.
  double H(Enum_dure temps);
  double Epaisseurs(Enum_dure temps, const Coordonnee& M) override;
  double EpaisseurMoyenne(Enum_dure temps) override;

  // ---------------------------------------------------------------------------------
  // Loads (bodies in SfeMembT_charges.cc)
  // ---------------------------------------------------------------------------------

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
  const Vecteur& SM_charge_presUniDir_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                          const ParaAlgoControle& pa) override;
  const Vecteur& SM_charge_presUniDir_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                            const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_presUniDir_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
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
  const Vecteur& SM_charge_hydrostatique_E_t(const Coordonnee& dir_normale, double poidvol, int numFace,
                                             const Coordonnee& point_surface, const ParaAlgoControle& pa,
                                             bool sans_limitation) override;
  const Vecteur& SM_charge_hydrostatique_E_tdt(const Coordonnee& dir_normale, double poidvol, int numFace,
                                               const Coordonnee& point_surface, const ParaAlgoControle& pa,
                                               bool sans_limitation) override;
  ResRaid SMR_charge_hydrostatique_I(const Coordonnee& dir_normale, double poidvol, int numFace,
                                     const Coordonnee& point_surface, const ParaAlgoControle& pa,
                                     bool sans_limitation) override;
  const Vecteur& SM_charge_hydrodynamique_E_t(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                              int numFace, const double& coef_mul, Courbe1D* coef_aero_t,
                                              const ParaAlgoControle& pa) override;
  const Vecteur& SM_charge_hydrodynamique_E_tdt(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                                int numFace, const double& coef_mul, Courbe1D* coef_aero_t,
                                                const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_hydrodynamique_I(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                      int numFace, const double& coef_mul, Courbe1D* coef_aero_t,
                                      const ParaAlgoControle& pa) override;

  // ---------------------------------------------------------------------------------
  // Results, queries, restart records (bodies in SfeMembT_resultats.cc, SfeMembT_base_info.cc)
  // ---------------------------------------------------------------------------------

  Tableau<double> Valeur_a_diff_temps(bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu,
                                      int iteg) override;
  void ValTensorielle_a_diff_temps(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& enu, int iteg) override;
  List_io<TypeQuelconque> Les_types_particuliers_internes(bool absolue) const override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, int iteg) override;
  void Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  DeuxCoordonnees& Boite_encombre_element(Enum_dure temps) override;
  int NbPtIntegSurface(Enum_ddl enu) const override;
  int NbPtIntegEpaiss(Enum_ddl enu) const override;
  const ElemGeomC0* ElementGeometrieSurface(Enum_ddl enu) const override;
  const ElemGeomC0* ElementGeometrieEpaiss(Enum_ddl enu) const override;
  int PointLePlusPres(Enum_dure temps, Enum_ddl enu, const Coordonnee& M) override;
  Coordonnee CoordPtInteg(Enum_dure temps, Enum_ddl enu, int iteg, bool& erreur) override;
  double Long_arrete_mini_sur_c(Enum_dure temps) override;
  int CalculNormale_noeud(Enum_dure temps, const Noeud& noe, Coordonnee& N) override;
  // Not available: stop.
  void Point_physique(const Coordonnee& theta, Coordonnee& M, Enum_dure temps) override;
  void Point_physique(const Coordonnee& theta, Tableau<Coordonnee>& tabM) override;

  // ---------------------------------------------------------------------------------
  // Accessors
  // ---------------------------------------------------------------------------------

  // The kind's shared data; the element must hold it (not a bare prototype).
  DonnComSfe& DoCo() const { return *unefois->doCoMemb; }
  bool A_donnees_communes() const { return unefois != nullptr && unefois->doCoMemb != nullptr; }
  const NombresConstruire* Nombres() const { return nombre; }
  const Donnee_specif& Donnees_specif() const { return donnee_specif; }
  const LesPtIntegMecaInterne& Pt_integ_meca() const { return lesPtMecaInt; }
  const Tableau<Noeud*>& Tab_noeud_facette() const { return tab_noeud_facette; }
  const Tableau<EnuTypeCL>& TabTypeCL() const { return *tabTypeCL; }
  const Tableau<Coordonnee3>& Vplan() const { return *vplan; }
  // True while the element uses the kind's shared edge-condition tables.
  bool CondLim_partagees() const;
  // The main strain computer.
  DeformationSfe1& DefSfe() const;

 protected:
  // Called once by each real-element constructor after unefois and nombre are set and the
  // node table sized to nbneAs: builds the kind's shared data when absent (the triangles
  // are then owned by it, else unused), and wires the element to them.
  DonnComSfe* Init(ElemGeomC0* facette, ElemGeomC0* facetteEr, ElemGeomC0* facetteS, ElemGeomC0* facetteMas,
                   int type_jacobien, Donnee_specif donnees, bool avec_noeuds);
  // A new shared record for the element's counts and interpolation.
  DonnComSfe* Def_DonneeCommune(bool epaisseur_nodale, ElemGeomC0* facette, ElemGeomC0* facetteEr,
                                ElemGeomC0* facetteS, ElemGeomC0* facetteMas);
  // The concrete kind's destructor part: deletes own edge-condition tables.
  void Destruction();
  // Points the ElemMeca storage pointers at the kind's shared data.
  void Relie_stockage();

  UneFois* unefois = nullptr;            // the kind's record (not owned); null in a bare prototype
  Donnee_specif donnee_specif;           // thickness record
  LesPtIntegMecaInterne lesPtMecaInt;    // the element's point states
  Tableau<EnuTypeCL>* tabTypeCL = nullptr;     // edge conditions: the kind's default or own
  Tableau<Coordonnee3>* vplan = nullptr;       // edge vectors: the kind's default or own
  Tableau<Noeud*> tab_noeud_facette;     // the nbne own nodes
  const NombresConstruire* nombre = nullptr;  // the kind's counts (not owned)

  // Bulk-viscosity work tensor shared by all SFE elements.
  static TenseurHH* sig_bulk_pourSfe_HH;

  // ---- residual, tangent, mass helpers (SfeMembT_calculs.cc)
  // Thickness factor h_f and point thickness h_p after the law call at a point.
  enum class CasEpaisseur { nodale, contraintes_planes, deformations_planes, loi_rien };
  CasEpaisseur Cas_epaisseur(const char* appelant) const;
  void Declare_liste_implicite();
  void Declare_liste_tdt();
  void Declare_liste_t();
  void Prepare_sig_bulk_sfe();

  // ---- results helpers (SfeMembT_resultats.cc)
  // Output case 1, 11, 2 or 12 of the result operations (stops before any computation).
  int Cas_resultat(const char* nom_methode);

  // ---- loads helpers (SfeMembT_charges.cc)
  // Explicit forms shared by the _E_t (atdt false) and _E_tdt (atdt true) operations.
  const Vecteur& SM_charge_surfacique_E(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace, bool atdt,
                                        const ParaAlgoControle& pa);
  const Vecteur& SM_charge_pression_E(double pression, Fonction_nD* pt_fonct, int numFace, bool atdt,
                                      const ParaAlgoControle& pa);
  const Vecteur& SM_charge_presUniDir_E(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace, bool atdt,
                                        const ParaAlgoControle& pa);
  const Vecteur& SM_charge_lineique_E(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, bool atdt,
                                      const ParaAlgoControle& pa);
  const Vecteur& SM_charge_lineique_Suiv_E(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, bool atdt,
                                           const ParaAlgoControle& pa);
  const Vecteur& SM_charge_volumique_E(const Coordonnee& force, Fonction_nD* pt_fonct, bool atdt,
                                       const ParaAlgoControle& pa, bool volume_finale);
  const Vecteur& SM_charge_hydrostatique_E(const Coordonnee& dir_normale, double poidvol, int numFace,
                                           const Coordonnee& point_surface, bool atdt, const ParaAlgoControle& pa,
                                           bool sans_limitation);
  const Vecteur& SM_charge_hydrodynamique_E(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                            int numFace, const double& coef_mul, Courbe1D* coef_aero_t, bool atdt,
                                            const ParaAlgoControle& pa);
  // ---- load preparation (SfeMembT_charges.cc)
  // Face 1 (face) or edge num made ready for a load of use 0 (explicit at t), 1 (explicit
  // at t+dt) or 2 (implicit): number checked (message and stop), storage zeroed, boundary
  // element built, metric quantities declared once per kind on the metric the strain
  // computer uses, strain computer built when missing; returns the boundary element.
  ElFrontiere* Prepare_charge_sfe(bool face, int num, int usage);
  // With a nodal thickness the boundary elements carry EPAIS after X1..X3 on each node,
  // while the load integrators work on the positions alone, three per node. The table
  // handed to them for boundary element fr (face 1 or an edge): fr's own, or the positions
  // of its nodes.
  DdlElement& Ddl_charge(ElFrontiere* fr, bool face);
  // Spreads in place an integrator's result R (and K when not null), laid three per node,
  // over the layout of fr's table, the thickness rows and columns zero; nothing to do when
  // fr carries the positions only. Returns R.
  Vecteur& Etale_charge(ElFrontiere* fr, Vecteur& R, Mat_pleine* K) const;
  // Position in tab_ddl before the degrees of freedom of node j.
  int Position_ddl_noeud(int j) const;
  // Thickness at the current point of D at t or t+dt: the record's, else the nodal EPAIS.
  double Epaisseur_point_charge(Deformation& D, Enum_dure temps) const;

  // ---- data, query and restart helpers (SfeMembT_lecture.cc, SfeMembT_resultats.cc,
  // SfeMembT_base_info.cc)
  // tab_noeud_facette := the first nbne entries of the node table.
  void Remplit_noeuds_facette();
  // The kind's transverse-stabilisation storage (made by the first element that asks) and
  // the element's stabilisation pointers at it.
  void Stockage_stabilisation();
  // Own edge-condition tables (no condition, zero vectors) when the element still uses the
  // kind's; back to the kind's tables (own ones deleted). The strain computer is not told.
  void Tables_CL_propres();
  void Tables_CL_partagees();
  // Position at temps of surface point s, thickness point e of the point set of enu; false
  // (M unchanged) for a time other than TEMPS_0, TEMPS_t, TEMPS_tdt.
  bool Position_pti(Enum_dure temps, Enum_ddl enu, int s, int e, Coordonnee& M);
  // A restart record that does not read as written: stops.
  [[noreturn]] void Erreur_lecture(const std::string& attendu, const std::string& lu) const;
};

#endif
