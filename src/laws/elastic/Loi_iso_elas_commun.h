#ifndef LOI_ISO_ELAS_COMMUN_H
#define LOI_ISO_ELAS_COMMUN_H

// What the isotropic Hooke laws (3D, plane stress, plane strain, 1D) share: Young's
// modulus E and Poisson's ratio nu, each a constant or taken at every computation from a
// curve of the temperature (E only) or a scalar function nD; their reading, printing,
// completeness check and restart form; the per-point record (E and nu at t and t+dt and
// the quantities put in access); the particular output quantities and the equivalent
// moduli. Each member adds its stress state, its messages and its computations.

#include <iosfwd>
#include <list>
#include <map>
#include <string>
#include <typeinfo>

#include "laws/framework/Loi_comp_abstraite.h"

class Courbe1D;
class Fonction_nD;

class Loi_iso_elas_commun : public Loi_comp_abstraite
{
 public:
  // Unset markers, compared exactly.
  static constexpr double E_non_defini = -1e-16;     // -ConstMath::trespetit
  static constexpr double nu_non_defini = -2e-16;    // -2 ConstMath::trespetit

  // num / den, a denominator closer to 0 than ConstMath::petit being replaced by
  // +-ConstMath::petit: the reported moduli of the laws whose nu is not restricted (1D,
  // plane stress) stay finite.
  static double Quotient_garde(double num, double den);
  // Bulk modulus E/(3(1-2nu)) and shear modulus E/(2(1+nu)), guarded.
  static double Compressibilite(double E, double nu) { return Quotient_garde(E, 3. * (1. - 2. * nu)); }
  static double Cisaillement(double E, double nu) { return Quotient_garde(E, 2. * (1. + nu)); }
  // A Young's modulus read as a number must be finite and strictly positive: otherwise the
  // message names the law and the value and the reading stops (ErrNouvelleDonnee(-1)).
  static void Verif_E_lu(UtilLecture* entreePrinc, Enum_comp loi, double E);

  // The record of one integration point: E and nu used at t+dt and committed at t, and
  // the particular quantities put in access at the point (E_YOUNG, NU_YOUNG).
  class SaveResul_iso_elas : public Loi_comp_abstraite::SaveResul
  {
   public:
    SaveResul_iso_elas() = default;
    SaveResul_iso_elas(const SaveResul_iso_elas&) = default;
    SaveResul* Nevez_SaveResul() const override { return new SaveResul_iso_elas(*this); }
    // Copies the four values and the map from a record of the same kind.
    SaveResul& operator=(const SaveResul& a) override;
    // "\n E= " E " nu= " nu " " (t+dt values); reading sets the t values too.
    void Lecture_base_info(std::istream& ent, int cas) override;
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    void TdtversT() override;
    void TversTdt() override;
    void Affiche() const override;
    void ChBase_des_grandeurs(const Mat_pleine&, const Mat_pleine&) override {}
    void Complete_SaveResul(const BlocGen&, const Tableau<Coordonnee>&, const Loi_comp_abstraite*) override {}
    std::map<EnumTypeQuelconque, TypeQuelconque>* Map_type_quelconque() override { return &map_type_quelconque; }
    // The scalars of E_YOUNG and NU_YOUNG in the map take E and nu.
    void Mise_a_jour_map_type_quelconque();

    double E = E_non_defini;     // used at the last computation (t+dt)
    double E_t = E_non_defini;   // at t
    double nu = nu_non_defini;   // used at the last computation (t+dt)
    double nu_t = nu_non_defini; // at t
    double sig33 = 0.;           // plane strain: the stress across the plane, last computation
    std::map<EnumTypeQuelconque, TypeQuelconque> map_type_quelconque;  // quantities in access
  };

  // A law of that identity; E_YOUNG and NU_YOUNG join the quantities it can provide.
  Loi_iso_elas_commun(Enum_comp id, Enum_categorie_loi_comp categorie, int dimension);
  // Copies the values and the base; shares named curves and functions, clones owned ones.
  Loi_iso_elas_commun(const Loi_iso_elas_commun& a);
  Loi_iso_elas_commun& operator=(const Loi_iso_elas_commun&) = delete;
  // Deletes the owned (inline, named "_") curve and functions.
  ~Loi_iso_elas_commun() override;

  // ------------------------------------------------------------ particular quantities
  SaveResul* New_et_Initialise() override;
  void Activation_stockage_grandeurs_quelconques(std::list<EnumTypeQuelconque>& liste) override;
  void Insertion_conteneur_dans_save_result(SaveResul* s) override;
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* s,
                             std::list<int>& decal) const override;
  // ------------------------------------------------------------ equivalent moduli
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* s) override;
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* s) override;
  bool Compressibilite_equivalente_connue() const override { return true; }

  // ------------------------------------------------------------ accessors
  // The constant values, or the last ones obtained from the curve or functions.
  double E_young() const { return E; }
  double Nu() const { return nu; }
  // The sources (null when none; owned by the law when named "_").
  const Courbe1D* E_fonction_temperature() const { return E_temperature; }
  const Fonction_nD* E_fonction_nD() const { return E_nD; }
  const Fonction_nD* Nu_fonction_nD() const { return nu_nD; }

 protected:
  // Gives back the tensor temporaries on every exit of a computation (a function nD may
  // throw half-way).
  class GardeTenseurs
  {
   public:
    GardeTenseurs() = default;
    ~GardeTenseurs();
    GardeTenseurs(const GardeTenseurs&) = delete;
    GardeTenseurs& operator=(const GardeTenseurs&) = delete;
  };

  // The member's class name, for the messages.
  virtual const char* Nom_classe() const = 0;
  // Whether nu is admissible for the member's stress state (3D: -1 < nu < 0.5).
  virtual bool Nu_admissible(double v) const { return v > -1. && v < 0.5; }
  // Text of the admissible range, for the messages.
  virtual const char* Domaine_nu() const { return "]-1, 0.5["; }
  // A new record of the member's kind with its initial values.
  virtual SaveResul_iso_elas* Nouveau_SaveResul() const { return new SaveResul_iso_elas(); }

  // Reads E then nu from the current record (the three forms of E, the two of nu).
  void Lecture_E_nu(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD);
  // Refuses a word or a number left on the record after nu, naming the file and the line.
  void Fin_du_record_E_nu(UtilLecture* entreePrinc) const;
  // Prints the form of E (genre: " 3D", ...), then nu.
  void Affiche_E_nu(const char* genre) const;
  // The same with the member's own titles: before the curve's name, before the function,
  // before the constant value of E.
  void Affiche_E_nu(const std::string& titre_courbe, const char* titre_fonction,
                    const std::string& titre_constante) const;
  // Buffer tag of a misplaced "thermo_dependant_".
  virtual const char* Tag_erreur_thermo() const { return "**erreur 01**"; }
  // Message of a thermo-dependent law without curve or function.
  virtual const char* Texte_thermo_incomplet() const
  {
    return "\n cas d'une loi thermo dependante, la courbe E=f(T) n'est pas defini et il n'y a pas de "
           "fonction nD !! ";
  }
  // The member's template: the two title lines and E nu, then on a non-standard answer
  // the examples (titre_exemple first, note the line on an inline curve); partition adds
  // the section on "seule_spherique" / "seule_deviatorique". Sets E to 210000 and nu to
  // 0.3 when unset, then writes the base's part.
  void Info_commande_E_nu(UtilLecture& entreePrinc, const char* titre, const char* sous_titre,
                          const char* titre_exemple, const char* note, bool partition);
  // Restart form of a case (nothing for 0) and its reading (optional word, left to the
  // base's part when absent).
  static void Ecriture_cas_calcul(std::ostream& sort, short cas);
  short Lecture_cas_calcul(std::istream& ent) const;
  // The completeness tests of E and nu (messages naming the law keyword); 1 or 0.
  int TestComplet_E_nu() const;
  // Restart form from "module Young:" to the value or function of nu, and its reading.
  void Ecriture_E_nu(std::ostream& sort) const;
  void Lecture_E_nu(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD);
  // Brings E and nu up to date at the point being computed (curve at the current
  // temperature, functions nD at the point), stores them in the law and in the current
  // record. A nu from a function outside the admissible range, or an E from a curve or a
  // function that is not strictly positive, throws ErrNonConvergence_loiDeComportement.
  // Exactly one of the records is given.
  void Mise_a_jour_E_nu(const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*, const Met_abstraite::Umat_cont*)
  {
    // constant E and nu: only the record to write
    if (E_temperature != nullptr || E_nD != nullptr || nu_nD != nullptr) Evalue_E_nu();
    Enregistre_E_nu();
  }

  double E = E_non_defini;              // constant, or last value from the curve or function
  double nu = nu_non_defini;            // constant, or last value from the function
  Courbe1D* E_temperature = nullptr;    // E(T): owned when named "_", else the registry's
  Fonction_nD* E_nD = nullptr;          // E as a function nD: owned when named "_"
  Fonction_nD* nu_nD = nullptr;         // nu as a function nD: owned when named "_"

  // Reads "<cle_val> <cle_fct> <name or kind>" and returns the function (shared or owned);
  // erreur: buffer tag of a refused inline vector function.
  Fonction_nD* Lecture_fonction(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD, const char* cle_val,
                                const char* cle_fct, const char* erreur);
  // One scalar from a function nD at the point being computed: its temperature argument
  // from the current temperature, its typed arguments from the current record's map.
  double Valeur_parametre_nD(Fonction_nD& f);
  // The same with every argument at zero or its default (equivalent moduli); texte names
  // the parameter in the size message.
  double Valeur_defaut_nD(Fonction_nD& f, const char* texte, const char* operation) const;

 private:
  // E and nu from their curve or functions, with the checks of Mise_a_jour_E_nu.
  void Evalue_E_nu();
  // E and nu into the current record, when it is one of this kind.
  void Enregistre_E_nu()
  {
    SaveResul* s = saveResul_en_cours;
    if (s == nullptr) return;
    // the exact type first: a derived record goes through the cast
    SaveResul_iso_elas* rec = typeid(*s) == typeid(SaveResul_iso_elas) ? static_cast<SaveResul_iso_elas*>(s)
                                                                       : dynamic_cast<SaveResul_iso_elas*>(s);
    if (rec == nullptr) return;
    rec->E = E;
    rec->nu = nu;
  }

  // Work tables of Valeur_parametre_nD, sized on first use.
  Tableau<double> val_ddl_nD;
  Tableau<const TypeQuelconque*> tqi_nD;
};

#endif
