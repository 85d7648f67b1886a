#ifndef BIELMEMB_H
#define BIELMEMB_H

// Common part of the four bar kinds (Biellette, BielletteQ, Biel_axi, Biel_axiQ): ElemMeca
// carries the integration loops, point states, laws and energies; BielMemb adds what the
// bar family shares. Everything that is the same for all elements of one kind (reference
// segments, layouts, metric, work tensors, result storage) is built once per kind in a
// biel::DonneeCommune, reached through the kind's UneFois record and sized by the kind's
// NombresConstruire (static members of the concrete class). An element holds its nodes,
// its strain objects, its point states and its section or thickness (in the concrete
// class, reached through Valeur_scalaire).
//
// The integrated residual, tangent, energies and volume are multiplied by the current
// section (straight bars) or thickness (axisymmetric bars), the mass matrix by the
// initial one. Results are returned by pointer into the kind's shared storage: valid
// until the next element of the same kind computes.

#include <iosfwd>
#include <string>

#include "elements/ElemMeca.h"
#include "points/LesPtIntegMecaInterne.h"
#include "elements/bars/DonnComBiel.h"

// What tells a bar kind from the others.
struct ConstantesBiel
{
  const char* nom;                  // class name, as printed: "Biellette", "Biel_axiQ", ...
  Enum_geom geom;                   // POUT or SEG_AXI
  Enum_interpol interpol;           // BIE1 or BIE2
  biel::NombresConstruire nombres;  // counts of the kind
  bool axi;                         // axisymmetric kind (thickness, 2D tensors, dimension 3 only)
  const char* nom_routine;          // "CalSectionMoyenne_et_vol_pti" or "CalEpaisseurMoyenne_et_vol_pti"
  const char* texte_loi;            // first line of the message of a law of the wrong dimension
  const char* texte_sans_scalaire;  // TestComplet: no section / thickness
  const char* texte_sans_noeuds;    // TestComplet: no nodes
  const char* texte_sans_ddl;       // TestComplet: a node lacks an X dof
  const char* texte_dimension;      // axisymmetric kinds outside dimension 3
  const char* texte_noeuds_ctor;    // constructor on a node table of the wrong size
};

class BielMemb : public ElemMeca
{
 public:
  using NombresConstruire = biel::NombresConstruire;
  using UneFois = biel::UneFois;
  using DonneeCommune = biel::DonneeCommune;

  // The ElemMeca part with these values; no kind records yet.
  BielMemb();
  BielMemb(int num_maillage, int num_elt, Enum_interpol id_interp, Enum_geom id_geom);
  BielMemb(int num_maillage, int num_elt, Enum_interpol id_interp, Enum_geom id_geom, const Tableau<Noeud*>& tab);
  // Copies the ElemMeca part, the kind records and the point states and points the result
  // storage at the kind's shared data.
  BielMemb(const BielMemb& a);
  BielMemb& operator=(const BielMemb&) = delete;
  ~BielMemb() override;

  // ---- element base operations
  // ElemMeca's test, then the section (thickness), the nodes and their X dof.
  int TestComplet() override;
  void Libere() override;
  // Reads nbNoeud node numbers (they may run over several records), then ConstTabDdl.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, Tableau<Noeud*>* tabMaillageNoeud) override;
  // "sections" and "variation_section" (straight bars), "epaisseurs" (axisymmetric bars);
  // any other keyword to ElemMeca. A section or thickness given by a function is refused
  // (the run stops with a message).
  Element* Complete(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD) override;
  ElemGeomC0& ElementGeometrique() const override { return doCoBiel().segGeom; }
  const ElemGeomC0& ElementGeometrique_const() const override { return doCoBiel().segGeom; }
  const DdlElement& TableauDdl() const override { return doCoBiel().tabDdl; }
  // Attaches a mechanical, thermo-physical or friction law (by its category); a law of a
  // dimension other than the kind's (1 straight, 2 axisymmetric) or 4 stops the run.
  void DefLoi(LoiAbstraiteGeneral* loi) override;
  // Reads the hourglass block through ElemMeca, then switches it off: a bar has none.
  Element* Complet_Hourglass(LoiAbstraiteGeneral* loi, const BlocGen& bloc) override;
  void Info_com_Element(UtilLecture* entreePrinc, std::string& nom, Tableau<Noeud*>* tabMaillageNoeud) override;
  // Point frontiers (one per node) and the one line frontier.
  const Tableau<ElFrontiere*>& Frontiere(bool force) override;
  bool SurfExiste(int) const override { return false; }
  bool AreteExiste(int num) const override { return num == 1; }
  // Straight bars: X1..Xdim free on every node; axisymmetric bars: X1, X2 free and X3 out
  // of service. The positions a node has already keep their values.
  void ConstTabDdl() override;
  int Dim_sig_eps() const override { return K->axi ? 2 : 1; }
  // No face.
  ElFrontiere* new_frontiere_surf(int, Tableau<Noeud*>&, DdlElement&) override { return nullptr; }

  // ---- computations (the results live in the kind's shared storage)
  Vecteur* CalculResidu_t(const ParaAlgoControle& pa) override { return CalculResidu(false, pa); }
  Vecteur* CalculResidu_tdt(const ParaAlgoControle& pa) override { return CalculResidu(true, pa); }
  ResRaid Calcul_implicit(const ParaAlgoControle& pa) override;
  // Mass from the mass segment and the density, times the initial section (thickness).
  Mat_pleine* CalculMatriceMasse(Enum_calcul_masse type_calcul_masse) override;
  // Initial and geometric stiffness of linear buckling, the section in the weights.
  MatGeomInit MatricesGeometrique_Et_Initiale(const ParaAlgoControle& pa) override;
  // Commit (roll back) of the point states, saved law and strain data, then the section
  // (thickness) at t (t+dt), then ElemMeca's own state.
  void TdtversT() override;
  void TversTdt() override;
  // Restart record: ElemMeca's part, the point states, then the section (thickness)
  // (bodies in BielMemb_base_info.cc).
  void Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void Inactive_ddl_primaire() override;
  void Active_ddl_primaire() override;

  // ---- results (bodies in BielMemb_resultats.cc)
  // Physical point of local coordinates theta at one time (TEMPS_0, TEMPS_t, TEMPS_tdt;
  // another leaves M as it is), or at 0 [, t [, t+dt]] after the size of tabM (1 to 3;
  // another size leaves tabM as it is).
  void Point_physique(const Coordonnee& theta, Coordonnee& M, Enum_dure temps) override;
  void Point_physique(const Coordonnee& theta, Tableau<Coordonnee>& tabM) override;
  int PointLePlusPres(Enum_dure temps, Enum_ddl enu, const Coordonnee& M) override;
  Coordonnee CoordPtInteg(Enum_dure temps, Enum_ddl enu, int iteg, bool& erreur) override;
  // Values at point iteg; stops before any implicit step or explicit step at t+dt of the kind.
  Tableau<double> Valeur_a_diff_temps(bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu,
                                      int iteg) override;
  void ValTensorielle_a_diff_temps(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& enu, int iteg) override;
  double Long_arrete_mini_sur_c(Enum_dure temps) override { return Interne_Long_arrete_mini_sur_c(temps, 0); }
  // Node box widened by 0.5 sqrt(section) (0.5 thickness) x extra + added of the control
  // parameters.
  DeuxCoordonnees& Boite_encombre_element(Enum_dure temps) override;
  // Stress dof of the kind (tabDdlSig) at the nodes: added free with value 0, out of
  // service, back in service; SIG11 alone back in service.
  void Plus_ddl_Sigma() override;
  void Inactive_ddl_Sigma() override;
  void Active_ddl_Sigma() override;
  void Active_premier_ddl_Sigma() override;
  const DdlElement& Tableau_de_Sig1() const override { return doCoBiel().tabDdlSig11; }
  void LectureContraintes(UtilLecture* entreePrinc) override;
  void ContraintesAbsolues(Tableau<Vecteur>& tabSig) override;
  // Nodal projection of the stresses at t (the error): right-hand sides and matrix of the
  // kind, scaled by the section (thickness) at t; valid until the next element of the kind.
  Er_ResRaid ContrainteAuNoeud_ResRaid() override;
  Er_ResRaid ErreurAuNoeud_ResRaid() override;
  void ErreurElement(int type, double& errElemRelative, double& numerateur, double& denominateur) override;

  // ---- the kind's records
  // ---- loads along the bar, its own edge 1 (bodies in BielMemb_charges.cc)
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

  // The kind's shared data; the element must hold it (not a bare prototype).
  DonneeCommune& doCoBiel() const { return *pt_unefois->ptDoCo; }
  const LesPtIntegMecaInterne& Pt_integ_meca() const { return lesPtIntegMecaInterne; }
  // The kind's counts (null in a bare prototype).
  const NombresConstruire* Nombres() const { return nombre; }

 protected:
  // ---- the section or thickness, held by the concrete class
  // Its value at TEMPS_0, TEMPS_t or TEMPS_tdt (any other time: the value at 0).
  virtual double& Valeur_scalaire(Enum_dure temps) = 0;
  // Whether it follows the volume change (straight bars: "variation_section"; axi: always).
  virtual bool Variation_scalaire() const = 0;
  virtual void Change_variation(bool) {}
  // Value at a time, 0 for a time other than TEMPS_0, TEMPS_t, TEMPS_tdt.
  double Scalaire(Enum_dure temps) const;
  // Update of the section (thickness) after the law has run at every point, and of the
  // points' volumes (weight x Jacobian on entry, times the section on exit). Returns the
  // value at t+dt (atdt) or at t. A law that gives the transverse state of its points (the
  // section ratio of LOI_CONTRAINTES_PLANES_DOUBLE, the thickness ratio of a plane-stress
  // law) gives each point the value S0 r and the element their mean, and d_s (when not
  // null) its variation per ddl when the law has it: d_s_connu then says so. Otherwise the
  // value follows
  // the volume change by the bulk modulus; when the mean compressibility is negative, or
  // the change of the stress trace is out of proportion with it or would make the value
  // negative, the value at t is returned unchanged (message above print level 2).
  double Cal_scalaire_et_vol_pti(bool atdt, Vecteur* d_s = nullptr, bool* d_s_connu = nullptr);
  // The law's ratio at point i (section or thickness after the kind), into r, and, when d_r is
  // given, its variation into *d_r (null when the law has none, and for the thickness); false
  // when the law gives none.
  bool Rapport_de_la_loi(int i, double& r, const Vecteur** d_r);
  // The axisymmetric kinds, for the implicit loop's sum of the thickness variation: the
  // slope of point i's thickness with its stress trace, or its law's variation of h/h0 per
  // ddl with h0 (see ElemMeca).
  double Pente_epaisseur_pti(int i) override;
  const Vecteur* Variation_epaisseur_pti(int i, double& h0) override;

  // Common end of the constructors. cas 0: default, 1: numbers, 2: on a node table tab.
  // The kind's first instance (the program's prototype) is only counted. Returns the
  // shared data (null for a bare prototype).
  DonneeCommune* Construit(int cas, const Tableau<Noeud*>* tab, UneFois& uneFois, const NombresConstruire& nb,
                           const ConstantesBiel& k);
  // Copy constructor's end: refused while the source is the kind's only instance.
  void Construit_copie(UneFois& uneFois);
  // Destructor's part: empties the edge-strain alias, uncounts the element; the last
  // counted instance releases the kind's shared data (and lowers its flags).
  void Detruit(UneFois& uneFois);
  // Output case (1, 2, 11, 12) after the first computations of the kind; 0 before any.
  int Cas_sortie();
  // Banner between two rows of 66 asterisks, then the point printout once the kind has computed.
  void AfficheVarDual_biel(std::ostream& sort, Tableau<std::string>& tab, const std::string& banniere);
  // The bar's two own quantities (SECTION_MOY_* or EPAISSEUR_MOY_*).
  List_io<TypeQuelconque> Les_types_particuliers_biel(bool absolue) const;
  void Grandeur_particuliere_biel(bool absolue, List_io<TypeQuelconque>& liTQ, int iteg);

  UneFois* pt_unefois = nullptr;              // the kind's record (not owned); null in a bare prototype
  const NombresConstruire* nombre = nullptr;  // the kind's counts (not owned)
  const ConstantesBiel* K = nullptr;          // the kind's constants (not owned)
  bool compte = false;                        // counted in the kind's nbInstances
  LesPtIntegMecaInterne lesPtIntegMecaInterne;  // the element's point states

 private:
  // Explicit line loads: atdt is the time level of the call; each returns a new vector.
  const Vecteur& SM_charge_lineique_E(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, bool atdt,
                                      const ParaAlgoControle& pa);
  const Vecteur& SM_charge_lineique_Suiv_E(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, bool atdt,
                                           const ParaAlgoControle& pa);
  Vecteur* CalculResidu(bool atdt, const ParaAlgoControle& pa);
  // Builds the kind's shared data when absent, then wires this element to it.
  DonneeCommune* Init(bool avecNoeuds);
  // Points the ElemMeca storage pointers at the kind's shared data.
  void Relie_stockage();
  // Declares once per kind the metric quantities of the computations at t (implicit
  // step and buckling).
  void Declare_liste_t();
  void Declare_liste_implicite();
  // Residual (and stiffness), energies and volume times the section factor S.
  void Multiplie_resultats(double S, bool avec_raideur);
  // True when the law does nothing mechanically (its section factor is then 0).
  bool Loi_sans_effet() const;
};

#endif
