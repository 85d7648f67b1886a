#ifndef COMPTHERMOPHYSIQUEABSTRAITE_H
#define COMPTHERMOPHYSIQUEABSTRAITE_H

// Base of the thermo-physical laws: at an integration point and for its temperature, the
// thermal properties of the material (dilatation, conductivity, heat capacity,
// compressibility, crystallinity). The mechanical drivers call Cal_donnees_thermiques when
// the element asks for thermal dilatation and hand the filled ThermoDonnee to the strain
// and to the mechanical law. Each point owns a SaveResul made by New_et_Initialise.

#include <iosfwd>
#include <list>
#include <string>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "enums/Enum_dure.h"
#include "frame/Temps_CPU_KVpp.h"
#include "geometry/CoordonneeB.h"
#include "kinematics/Met_abstraite.h"
#include "laws/framework/LoiAbstraiteGeneral.h"
#include "laws/thermal/ThermoDonnee.h"
#include "quantities/TypeQuelconque.h"

class CoordonneeH;
class CourbeLoi;
class CristaliniteAbstraite;
class DdlElement;
class Deformation;
class EnergieThermi;
class Mat_pleine;
class Noeud;
class ParaAlgoControle;
class PtIntegThermiInterne;
class TenseurHH;

class CompThermoPhysiqueAbstraite : public LoiAbstraiteGeneral
{
 public:
  // The record one integration point owns for its thermo-physical law. Made by the law's
  // New_et_Initialise, deleted by its owner (the element).
  class SaveResul
  {
   public:
    SaveResul() = default;
    SaveResul(const SaveResul&) = default;
    virtual ~SaveResul() = default;
    // A new copy of the record, owned by the caller.
    virtual SaveResul* Nevez_SaveResul() const = 0;
    // Copies a record of the same kind.
    virtual SaveResul& operator=(const SaveResul& a) = 0;
    // The record's part of the restart file.
    virtual void Lecture_base_info(std::istream& ent, int cas) = 0;
    virtual void Ecriture_base_info(std::ostream& sort, int cas) = 0;
    // Commit (t+dt becomes t) and roll back (t+dt takes the value at t).
    virtual void TdtversT() = 0;
    virtual void TversTdt() = 0;
    // Expresses the stored quantities in a new local basis.
    virtual void ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma) = 0;
  };

  // Pressure and temperature of a point, kept for post-processing.
  class StockParaInt
  {
   public:
    StockParaInt() = default;
    StockParaInt(double p, double t) : pression(p), temperature(t) {}
    double pression = 0.;
    double temperature = 0.;
  };

  // Texts of a parameter that is a value or a curve of temperature: keywords of the
  // command file and of the restart file, messages and tags of its read errors.
  struct TextesParametre
  {
    const char* mot_cle;          // "lambda="
    const char* mot_thermo;       // "lambda_thermo_dependant_"
    const char* erreur_mot;       // message when the keyword is not there
    const char* tag_mot;          // its tag
    const char* erreur_thermo;    // message when the thermo-dependence keyword is misspelled
    const char* tag_thermo;       // its tag
    const char* label_reprise;    // "\n  lambda= "
    const char* mot_fonction;     // " fonction_lambda_temperature "
    const char* affiche_courbe1;  // " conductivite thermo dependante "
    const char* affiche_courbe2;  // " courbe lambda=f(T): "
    const char* affiche_valeur;   // " conductivite lambda= "
  };

  // No identity yet.
  CompThermoPhysiqueAbstraite();
  // A thermo-physical law of that identity and dimension (degrees of freedom SIG11).
  CompThermoPhysiqueAbstraite(Enum_comp id_compor, Enum_categorie_loi_comp id_categorie, int dimension_loi);
  // The same from the law keyword (a word that is no law keyword stops the run).
  CompThermoPhysiqueAbstraite(const std::string& nom, Enum_categorie_loi_comp id_categorie, int dimension_loi);
  // Copies the law's data and its own copy of the source's current record (when it has
  // one); the per-call state starts afresh.
  CompThermoPhysiqueAbstraite(const CompThermoPhysiqueAbstraite& a);
  CompThermoPhysiqueAbstraite& operator=(const CompThermoPhysiqueAbstraite&) = delete;
  // Deletes the copy of a record taken by the copy constructor.
  ~CompThermoPhysiqueAbstraite() override;

  // ------------------------------------------------------------ virtual operations
  // The law's record for one integration point, owned by the caller; base: null.
  virtual SaveResul* New_et_Initialise() { return nullptr; }
  // Prints a point's record; base: nothing.
  virtual void AfficheDataSpecif(std::ostream&, SaveResul*) const {}
  // Fills donnees_thermiques for the point of def at the time temps (the pressures are
  // those of the stress at t and at t+dt); saveTP is the point's record (may be null).
  virtual void Cal_donnees_thermiques(const double& pression_t, SaveResul* saveTP, const Deformation& def,
                                      const double& pression_tdt, Enum_dure temps,
                                      ThermoDonnee& donnees_thermiques) = 0;
  // The thermal element's computation at a point: metric at t+dt of def (metric counter
  // of the point running), thermal kinematics, work quantities, then the flux and its
  // variations with the element's temperatures (d_gradTB and d_fluxH, one entry per
  // degree of freedom). ErrSortie, ErrSortieFinale and the law's own non-convergence
  // leave the flux computation unchanged, any other failure there comes out as
  // ErrNonConvergence_loiDeComportement. Returns the metric record of the point (valid
  // until the metric's next computation). The law pointer and dilat are not used.
  virtual const Met_abstraite::Impli& Cal_implicit(const double& pression_t, SaveResul* saveTP,
                                                   const double& pression_tdt, Deformation& def, DdlElement& tab_ddl,
                                                   PtIntegThermiInterne& ptIntegThermi, Tableau<CoordonneeB>& d_gradTB,
                                                   Tableau<CoordonneeH>& d_fluxH, const ParaAlgoControle& pa,
                                                   CompThermoPhysiqueAbstraite* loiTP, bool dilat, EnergieThermi& energ,
                                                   const EnergieThermi& energ_t, bool premier_calcul);
  // Puts TEMP in service at the element's nodes when the law depends on temperature.
  virtual void Activation_donnees(Tableau<Noeud*>& noeuds) { Activ_donnees(noeuds); }
  // Values and names of the law's particular quantities for output; base: none.
  virtual void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveTP,
                                     std::list<int>& decompte);
  virtual void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const;
  // A new law equal to this one, owned by the caller.
  virtual CompThermoPhysiqueAbstraite* Nouvelle_loi_identique() const = 0;
  // Heat flux of the point at t+dt (FluxH of ptIntegThermi) and its variations d_fluxH,
  // sized like d_gradTB, from the point's gradient and the metric at t+dt of ex;
  // donnees_thermiques receives the thermal data of the point.
  virtual void Calcul_DfluxH_tdt(const double& pression_t, PtIntegThermiInterne& ptIntegThermi,
                                 const double& pression_tdt, DdlElement& tab_ddl, const Deformation& def,
                                 Tableau<CoordonneeB>& d_gradTB, Tableau<CoordonneeH>& d_fluxH,
                                 ThermoDonnee& donnees_thermiques, EnergieThermi& energ, const EnergieThermi& energ_t,
                                 const Met_abstraite::Impli& ex) = 0;
  // Work quantities the law needs before its flux; base: none.
  virtual void CalculGrandeurTravail(const PtIntegThermiInterne&, const Deformation&, Enum_dure) {}

  void Modif_comp_tangent_simplifie(bool etat) override { comp_tangent_simplifie = etat; }
  bool Test_loi_simplife() override { return comp_tangent_simplifie; }

  // ------------------------------------------------------------ common computations
  // Squared norm g^ij a_i a_j of a covariant vector (no square root): the Norme_gradT of
  // a temperature gradient.
  static double Norme_carree(const CoordonneeB& aB, const TenseurHH& gijHH);
  // 1/dt, or ConstMath::tresgrand when |dt| < ConstMath::trespetit (with a message when
  // dt is negative).
  static double Inverse_pas_de_temps(double dt);

  // Thermal kinematics of the point of def at t+dt: temperatures (the one at t only on a
  // first computation), gradient, its increment since t and its rate, the variations
  // d_gradTB of the gradient with the element's temperatures (one entry per node, given
  // here the dimension of the gradient), and the squared norms with the metric at t+dt
  // of ex.
  void Cal_cinematique_thermique(bool premier_calcul, PtIntegThermiInterne& ptIntegThermi,
                                 Tableau<CoordonneeB>& d_gradTB, Deformation& def, const Met_abstraite::Impli& ex);

  // ------------------------------------------------------------ accessors
  bool ThermoDependante() const { return thermo_dependant; }
  double Temperature_courante() const { return temperature_courante; }
  const Temps_CPU_KVpp& Temp_CPU_loi() const { return temps_cpu_loi; }
  // The record of the last point computed (not owned; valid while its owner keeps it).
  SaveResul* SaveResul_en_cours() const { return saveResul_en_cours; }

  // ------------------------------------------------------------ reading, printing, restart
  // The base has no data of its own: these write, read and print nothing.
  void Info_commande_don_LoisDeComp(UtilLecture&) const {}
  void Lecture_don_base_info(std::istream&, int) {}
  void Ecriture_don_base_info(std::ostream&, int) const {}

 protected:
  // Stops the run when the law depends on temperature and a node has no TEMP; otherwise
  // puts TEMP in service at the nodes (nothing when the law does not depend on it).
  void Activ_donnees(Tableau<Noeud*>& noeuds);

  // Reads "keyword value", or "keyword thermo-keyword curve" (the curve ends its record:
  // the reader then moves to the next one and the law becomes thermo-dependent). Read
  // errors print their message and tag and throw UtilLecture::ErrNouvelleDonnee(-1).
  // Returns whether the parameter is a curve (the reader then stands on a new record).
  bool Lecture_parametre(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D, const TextesParametre& t,
                         double& val, CourbeLoi& fct);
  // Restart form of a parameter: label, then 1, the word and the curve reference, or 0 and
  // the value; and its reading (a curve held is dropped when the record gives a value).
  static void Ecrit_parametre(std::ostream& sort, int cas, const TextesParametre& t, double val, const CourbeLoi& fct);
  // Lit_parametre returns whether the parameter is a curve.
  static bool Lit_parametre(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D, double& val, CourbeLoi& fct);
  // Prints the curve name or the value of a parameter on standard output.
  static void Affiche_parametre(const TextesParametre& t, double val, const CourbeLoi& fct);

  // From a record holding "type_de_calcul_=": reads the integer and, when it is not 0, the
  // label and the crystallinity kind, makes the law and lets it read its block from the next
  // record; for 0, moves record by record up to the one holding the word fin. A word left on a
  // record of the block is refused, naming this law.
  void Lecture_crista(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD,
                      const char* fin, int& type_de_calcul, CristaliniteAbstraite*& loi_crista);
  // Restart form of "prepa_sortie_post= ", "type_de_calcul= " and the crystallinity law,
  // and its reading (a law held of the same kind is kept, else replaced).
  static void Ecrit_crista(std::ostream& sort, int cas, bool prepa_sortie_post, int type_de_calcul,
                           const CristaliniteAbstraite* loi_crista);
  static void Lit_crista(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD,
                         bool& prepa_sortie_post, int& type_de_calcul, CristaliniteAbstraite*& loi_crista);

  SaveResul* saveResul_en_cours = nullptr;  // record of the point being computed (not owned,
                                            // except the copy taken by the copy constructor)
  bool comp_tangent_simplifie = false;      // simplified tangent switch
  bool thermo_dependant = false;            // a parameter is a curve of temperature
  double temperature_courante = -1.;        // temperature of the point for the time computed
  Temps_CPU_KVpp temps_cpu_loi;             // CPU time spent in the law

 private:
  SaveResul* save_copie = nullptr;  // owned copy of the source's record (copy constructor)
  CoordonneeB gradT_t;              // work: gradient at t of the point being computed
};

#endif
