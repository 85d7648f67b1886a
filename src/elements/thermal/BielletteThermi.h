#ifndef BIELLETTETHERMI_H
#define BIELLETTETHERMI_H

// Straight 2-node thermal bar (POUT BIE1 THERMIQUE) in a space of dimension 1, 2 or 3:
// one TEMP per node, one integration point, conduction along the axis only; the
// cross-section multiplies every integral. What is the same for all bars (reference
// segments, layouts, metric, work tables, result storage) lives in one record of the
// kind, built by the first bar initialised after the kind's prototype and kept until the
// end of the run. Results are returned by pointer into that record: valid until the next
// bar computes.

#include <iosfwd>
#include <string>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "containers/Tableau2.h"
#include "elements/thermal/ElemThermi.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_biellette.h"
#include "nodes/DdlElement.h"
#include "points/LesPtIntegThermiInterne.h"
#include "points/Sect.h"
#include "reference_elements/GeomSeg.h"

class BielletteThermi : public ElemThermi
{
 public:
  // The section datum of one bar.
  class Donnee_specif
  {
   public:
    // Section not given (Element::section_defaut at 0, t, t+dt), variation on.
    Donnee_specif();
    // The section sect at 0, t and t+dt, variation on.
    explicit Donnee_specif(double sect);
    Donnee_specif(const Donnee_specif&) = default;
    Donnee_specif& operator=(const Donnee_specif&) = default;

    Sect section;           // section at 0, t, t+dt
    bool variation = true;  // "variation_section": the mean section is available
  };

  // The fixed counts of the kind.
  struct NombresConstruire
  {
    int nbne = 2;      // nodes of the element
    int nbneA = 2;     // nodes of its edge (the bar itself)
    int nbi = 1;       // points of the residual and tangent
    int nbiEr = 2;     // points of the error segment
    int nbiV = 1;      // read by nothing
    int nbiMas = 2;    // points of the capacity segment
    constexpr NombresConstruire() = default;
  };

  class DonneeCommune;

  // First-call flags, output counter and live count of the kind; all zero at start. A
  // flag is raised by the first call of its computation on any bar, which then asks the
  // metric for the quantities it needs. Never lowered during the run.
  struct UneFois
  {
    DonneeCommune* doCoMemb = nullptr;  // the kind's record (owned), null until built
    int premResidu_t = 0;               // residual at t (also flux reading and expression)
    int premResidu_tdt = 0;             // residual at t+dt
    int CalimpPrem = 0;                 // implicit computation or geometric matrices
    int dualSortbiel = 0;               // first output of point results done
    int premSMlin_t = 0, premSMlin_tdt = 0;  // explicit end-point loads at t, t+dt
    int premSMRlin = 0;                       // implicit edge load (not offered)
    int premSMvol_t = 0, premSMvol_tdt = 0;                  // volume loads (not offered)
    int reserve = 0;                    // read by nothing
    int premMasse = 0;                  // capacity matrix
    int premPtPhysique = 0;             // physical point
    int nbelem_in_Prog = 0;             // bars alive (the prototype included)

    constexpr UneFois() = default;
    UneFois(const UneFois&) = delete;
    UneFois& operator=(const UneFois&) = delete;
    // Releases the record at the end of the run.
    ~UneFois();
  };

  // The record shared by every bar, for the space dimension d. Owns all it holds.
  class DonneeCommune
  {
   public:
    explicit DonneeCommune(int d);
    DonneeCommune(const DonneeCommune&) = delete;
    DonneeCommune& operator=(const DonneeCommune&) = delete;
    ~DonneeCommune();

    GeomSeg segment;                          // 1 point, 2 nodes
    DdlElement tab_ddl;                       // TEMP at each node
    Met_biellette met_biellette;              // on X1.. and TEMP per node
    Mat_pleine matGeom, matInit;              // 2 x 2, never filled (no geometric matrices)
    Tableau<CoordonneeB> d_gradTB;            // per ddl, dimension 1
    Tableau<CoordonneeH> d_fluxH;             // per ddl, dimension 1
    Tableau<Tableau2<CoordonneeB>*> d2_gradTB;  // per point a 2 x 2 table (owned)
    Tableau<Tableau2<CoordonneeB>*> d2_travail; // the same pointers, handed to the point loop
    DdlElement tab_ddlFlux;                   // FLUXD1..FLUXDd at each node
    DdlElement tab_ddlFlux1;                  // FLUXD1 at each node
    Tableau<Vecteur*> resErr;                 // d nodal smoothing right-hand sides (owned)
    Mat_pleine raidErr;                       // nodal smoothing matrix 2 x 2
    GeomSeg segmentEr;                        // 2 points, 2 nodes
    Vecteur residu_interne;                   // 2
    Mat_pleine raideur_interne;               // 2 x 2
    Tableau<Vecteur*> residus_externeN;       // 2 entries, one vector of size 2 d (owned once)
    Tableau<Mat_pleine*> raideurs_externeN;   // 2 entries, one 2 d x 2 d matrix (owned once)
    Tableau<Vecteur*> residus_externeA;       // 1 entry, size 2 d (owned)
    Tableau<Mat_pleine*> raideurs_externeA;   // 1 entry, 2 d x 2 d (owned)
    Mat_pleine matrice_masse;                 // 1 x 2, 2 x 2 once a consistent one is asked
    GeomSeg segmentMas;                       // 2 points, 2 nodes
    Vecteur poids_travail;                    // weights times the section (geometric matrices)
  };

  // The kind's builder: the factory's entry point.
  class ConstrucElementbiel : public Element::ConstrucElement
  {
   public:
    constexpr ConstrucElementbiel() = default;
    // Appends POUT BIE1 THERMIQUE to the factory's registry (once, at start-up).
    void Enregistre();
    Element* NouvelElement(int num_maillage, int num_elt) override;
    bool Element_possible() override { return true; }
  };

  static UneFois unefois;                          // the kind's flags, count and record
  static const NombresConstruire nombre_V;         // the kind's counts
  static DonneeCommune* doCo;                      // the kind's record (owned by unefois)
  static ConstrucElementbiel construcElementbiel;  // the kind's builder

  // ------------------------------------------------------------ construction
  // (bodies in BielletteThermi.cc) The kind's first instance (the program's prototype) is
  // only counted: no record, no nodes, no strain computers.
  BielletteThermi();
  // The factory's constructor; the nodes come from LectureDonneesParticulieres.
  BielletteThermi(int num_maillage, int num_elt);
  BielletteThermi(double sect, int num_maillage, int num_elt);
  // On a table of 2 nodes (another size stops), which then carry X1..Xd and TEMP.
  BielletteThermi(double sect, int num_maillage, int num_elt, const Tableau<Noeud*>& tab);
  // Refused while the kind's only instance exists.
  BielletteThermi(const BielletteThermi& a);
  BielletteThermi& operator=(const BielletteThermi&) = delete;
  // One instance fewer; the record stays.
  ~BielletteThermi() override;

  Element* Nevez_copie() const override { return new BielletteThermi(*this); }
  const Donnee_specif& Donnees_specif() const { return donnee_specif; }
  const LesPtIntegThermiInterne& Pt_integ_thermi() const { return lesPtThermiInt; }
  // The kind's record; the element must hold it (not a bare prototype).
  DonneeCommune& doCoBiel() const { return *unefois.doCoMemb; }

  // ------------------------------------------------------------ data, law, completeness
  int TestComplet() override;
  void Libere() override;
  // Reads the two node numbers (they may stand on two records), then ConstTabDdl.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, Tableau<Noeud*>* tabMaillageNoeud) override;
  // X1..Xd out of service and fixed, TEMP free, on each node (what a node has is kept).
  void ConstTabDdl() override;
  // "sections", "variation_section"; any other block to Complete_ElemThermi.
  Element* Complete(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD) override;
  // A law of dimension 1 or 4; a thermal law becomes the element's, a friction law too.
  void DefLoi(LoiAbstraiteGeneral* loi) override;
  // No hourglass control on a bar.
  Element* Complet_Hourglass(LoiAbstraiteGeneral*, const BlocGen&) override { return this; }
  void Info_com_Element(UtilLecture* entreePrinc, std::string& nom, Tableau<Noeud*>* tabMaillageNoeud) override;

  // ------------------------------------------------------------ computations
  // (bodies in BielletteThermi_calculs.cc)
  Vecteur* CalculResidu_t(const ParaAlgoControle& pa) override { return CalculResidu(false, pa); }
  Vecteur* CalculResidu_tdt(const ParaAlgoControle& pa) override { return CalculResidu(true, pa); }
  Vecteur* CalculResidu(bool atdt, const ParaAlgoControle& pa);
  // Conduction residual and tangent times the mean section.
  ResRaid Calcul_implicit(const ParaAlgoControle& pa) override;
  // Capacity matrix times the initial section: a row of the diagonal, or 2 x 2 for the
  // consistent kind.
  Mat_pleine* CalculMatriceMasse(Enum_calcul_masse type_calcul_masse) override;
  MatGeomInit MatricesGeometrique_Et_Initiale(const ParaAlgoControle& pa) override;
  Er_ResRaid ContrainteAuNoeud_ResRaid() override;
  Er_ResRaid ErreurAuNoeud_ResRaid() override;
  void ErreurElement(int type, double& errElemRelative, double& numerateur, double& denominateur) override;
  // Hydrodynamic load on end point nfront (1 or 2) in a 1D space, times sqrt(section / pi),
  // spread on both nodes; the implicit form is the load at t+dt with a null tangent (the
  // drag does not depend on the temperatures). Another point or space dimension stops the
  // run (a bar has no edge or face computer for it).
  const Vecteur& SM_charge_hydrodynamique_E_t(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                              int nfront, const double& coef_mul, Courbe1D* coef_aero_t,
                                              const ParaAlgoControle& pa) override;
  const Vecteur& SM_charge_hydrodynamique_E_tdt(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                                int nfront, const double& coef_mul, Courbe1D* coef_aero_t,
                                                const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_hydrodynamique_I(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n, int nfront,
                                      const double& coef_mul, Courbe1D* coef_aero_t,
                                      const ParaAlgoControle& pa) override;
  // Commit (roll back) of the point, the saved records, the section, then the base's.
  void TdtversT() override;
  void TversTdt() override;

  // ------------------------------------------------------------ geometry and layouts
  ElemGeomC0& ElementGeometrique() const override { return doCoBiel().segment; }
  const ElemGeomC0& ElementGeometrique_const() const override { return doCoBiel().segment; }
  const DdlElement& TableauDdl() const override { return doCoBiel().tab_ddl; }
  void Inactive_ddl_primaire() override;
  void Active_ddl_primaire() override;
  void Plus_ddl_Flux() override;
  void Inactive_ddl_Flux() override;
  void Active_ddl_Flux() override;
  void Active_premier_ddl_Flux() override;
  const DdlElement& Tableau_de_Flux1() const override { return doCoBiel().tab_ddlFlux1; }
  void LectureFlux(UtilLecture* entreePrinc) override;
  void FluxAbsolues(Tableau<Vecteur>& tabFlux) override;
  double Long_arrete_mini_sur_c(Enum_dure temps) override { return Interne_Long_arrete_mini_sur_c(temps, 0); }
  // Section at TEMPS_0, TEMPS_t, TEMPS_tdt (0 for another time).
  double S(Enum_dure temps) const;
  double Section(Enum_dure temps, const Coordonnee&) override { return S(temps); }
  double SectionMoyenne(Enum_dure temps) override { return S(temps); }
  // The integral factor: section0 while the variation is on; otherwise the run stops.
  double* CalSectionMoyenne_et_vol_pti(bool atdt);
  int Dim_flux_gradT() const override { return 1; }
  // The point frontiers and the line.
  const Tableau<ElFrontiere*>& Frontiere(bool force) override { return Frontiere_elethermi(6, force); }
  bool SurfExiste(int) const override { return false; }
  bool AreteExiste(int num) const override { return num == 1; }
  ElFrontiere* new_frontiere_lin(int num, Tableau<Noeud*>& tab, DdlElement& ddelem) override;
  ElFrontiere* new_frontiere_surf(int, Tableau<Noeud*>&, DdlElement&) override { return nullptr; }

  // ------------------------------------------------------------ results
  // (bodies in BielletteThermi_resultats.cc)
  void Point_physique(const Coordonnee& theta, Coordonnee& M, Enum_dure temps) override;
  void Point_physique(const Coordonnee& theta, Tableau<Coordonnee>& tabM) override;
  int PointLePlusPres(Enum_dure temps, Enum_ddl enu, const Coordonnee& M) override
  {
    return PtLePlusPres(temps, enu, M);
  }
  Coordonnee CoordPtInteg(Enum_dure temps, Enum_ddl enu, int iteg, bool& erreur) override
  {
    return CoordPtInt(temps, enu, iteg, erreur);
  }
  DeuxCoordonnees& Boite_encombre_element(Enum_dure temps) override;
  void AfficheVarDual(std::ostream& sort, Tableau<std::string>& tab) override;
  // Stop before any implicit computation or residual at t+dt of the kind.
  Tableau<double> Valeur_a_diff_temps(bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu,
                                      int iteg) override;
  void ValTensorielle_a_diff_temps(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& enu, int iteg) override;
  // The base's list, then SECTION_MOY_INITIALE and SECTION_MOY_FINALE.
  List_io<TypeQuelconque> Les_types_particuliers_internes(bool absolue) const override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, int iteg) override;

  // ------------------------------------------------------------ restart
  // (bodies in BielletteThermi_base_info.cc) The common part, the thermal part, the point
  // and the section: case 1 all of it, case 2 the section at t+dt. Reading case 1 stops
  // on a section label other than "epaisStockeDansElement".
  void Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;

 private:
  // Builds the record when absent, then wires this bar to it (nodes kept or cleared).
  void Init(const Donnee_specif& donnee, bool garde_noeuds);
  // Output case (1, 2, 11, 12) after the kind's first computations; 0 before any.
  int Cas_sortie();
  // Declares once per kind the metric quantities of the computations at t, of the
  // implicit one.
  void Declare_liste_t();
  void Declare_liste_implicite();
  // Residual (with the tangent), energies and volume times S.
  void Multiplie_resultats(double S, bool avec_raideur);
  const Vecteur& SM_charge_hydrodynamique_E(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                            int nfront, const double& coef_mul, Courbe1D* coef_aero_t,
                                            const ParaAlgoControle& pa, bool atdt);
  // Stops the run unless the space is 1D and nfront an end of the bar.
  void Verifie_bout_hydrodynamique(int nfront) const;

  Donnee_specif donnee_specif;             // section of the bar
  LesPtIntegThermiInterne lesPtThermiInt;  // the bar's point state
  double section_moyenne = 0.;             // the last integral factor
};

#endif
