#ifndef BLOCCHARGE_H
#define BLOCCHARGE_H

// A load block: a block T of the form BlocDdlLim<X> (values attached to a reference, with
// an optional mesh name) plus how the load evolves: an optional load curve and its
// scale, an optional load function, a time window ]t_min, t_max] outside which the load is
// ignored (each bound a number or a function of global quantities) and an attribute word
// read by the assembly ("_" for none).
//
// The window functions are borrowed from the function registry; they are not saved and
// must be bound again (Mise_en_place_des_fonction_nD) after a restart.

#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include "containers/Tableau.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"

namespace bloc_charge
{
// "_" for an empty name in the restart form, so that every item stays one word.
inline const std::string& Ou_blanc(const std::string& nom)
{
  static const std::string blanc("_");
  return nom.empty() ? blanc : nom;
}
inline std::string Lu_ou_vide(std::istream& ent)
{
  std::string nom;
  ent >> nom;
  return nom == "_" ? std::string() : nom;
}
// The whole word as a real; false when it is not wholly a number.
bool Reel_du_mot(const std::string& mot, double& x);
// Stops the run (Sortie(1)) after a message when the restart stream failed on a block.
void Verifie_flot(std::istream& ent, const char* quoi);

// Options of a load block answered in the command template; a name left empty and a value
// left at its mark were not given.
struct Options_saisies
{
  std::string nom_courbe, nom_f_charge;
  double echelle = ConstMath::trespetit;
  double t_min = -ConstMath::trespetit, t_max = ConstMath::tresgrand;
  std::string nom_fctnD_t_min, nom_fctnD_t_max;
  std::string attribut = "_";
};
// The console menu of the options (attribut_offert "_": no attribute to offer), then the
// options written on sort in the order the block's reader takes them.
void Info_commande_options(std::ostream& sort, const std::string& attribut_offert, Options_saisies& o);

// True when T offers bool Mise_en_place_des_fonction_nD(const LesFonctions_nD&).
template <class T, class = void>
struct A_fonctions_nD : std::false_type
{
};
template <class T>
struct A_fonctions_nD<T, std::void_t<decltype(std::declval<T&>().Mise_en_place_des_fonction_nD(
                             std::declval<const LesFonctions_nD&>()))> > : std::true_type
{
};

// True when T declares "static constexpr bool sans_fonction_de_charge = true": its load
// takes no load function, and a record that names one is refused.
template <class T, class = void>
struct Sans_fonction_de_charge : std::false_type
{
};
template <class T>
struct Sans_fonction_de_charge<T, std::void_t<decltype(T::sans_fonction_de_charge)> >
    : std::bool_constant<T::sans_fonction_de_charge>
{
};

// True when T offers int Champ() const (a block that may be a field of values).
template <class T, class = void>
struct A_champ : std::false_type
{
};
template <class T>
struct A_champ<T, std::void_t<decltype(std::declval<const T&>().Champ())> > : std::true_type
{
};
// True when the block read is a field of values, whose closing record holds the options.
template <class T>
bool Est_un_champ(const T& b)
{
  if constexpr (A_champ<T>::value)
    return b.Champ() == 1;
  else
    return false;
}
}  // namespace bloc_charge

template <class T>
class BlocCharge : public T
{
 public:
  // T's default, no curve nor function, scale 1, window ]0, 1e16], attribute "_".
  BlocCharge()
    : T(), nom_courbe(), nom_f_charge(), echelle(1.), t_min(0.), t_max(ConstMath::tresgrand), nom_fctnD_t_min(),
      fctnD_t_min(nullptr), nom_fctnD_t_max(), fctnD_t_max(nullptr), activite_actuelle(0), attribut("_")
  {
  }
  // Copies share the window functions.
  BlocCharge(const BlocCharge& a) = default;
  BlocCharge& operator=(const BlocCharge& a) = default;
  ~BlocCharge() = default;

  // Every field equal, T's part by its own equality, the functions by identity.
  bool operator==(const BlocCharge& a) const
  {
    return T::operator==(a) && nom_courbe == a.nom_courbe && echelle == a.echelle && t_min == a.t_min &&
           t_max == a.t_max && activite_actuelle == a.activite_actuelle && attribut == a.attribut &&
           nom_f_charge == a.nom_f_charge && nom_fctnD_t_min == a.nom_fctnD_t_min &&
           fctnD_t_min == a.fctnD_t_min && nom_fctnD_t_max == a.nom_fctnD_t_max && fctnD_t_max == a.fctnD_t_max;
  }
  bool operator!=(const BlocCharge& a) const { return !(*this == a); }

  // Reads the block from the current record (for a field of values, the options are on
  // the record that closes the field): the values, then in this order the options
  // ATTRIBUT_ ‹mot›, COURBE_CHARGE: ‹nom› [ECHELLE: x], Fonction_nD_CHARGE: ‹nom›
  // [ECHELLE: x], TEMPS_MINI= x|fct_nD: ‹nom›, TEMPS_MAXI= x|fct_nD: ‹nom›. A syntax error,
  // a mistyped number, a load function for a T that takes none (Sans_fonction_de_charge) or
  // any other word left on the record prints its message (naming the word, the file and the
  // line) and throws UtilLecture::ErrNouvelleDonnee(-1); the block is then left as it was
  // before the call.
  void Lecture(UtilLecture& entreePrinc);

  // Command template of the options: a console menu (curve, load function, scale, time
  // window, and the attribute offered when attribut is not "_") whose answers are kept in
  // the block and appended to sort in the order Lecture reads them (the scale after each
  // name given). Ends on f, 0, an empty answer or the end of input.
  void Info_commande_BlocCharge(std::ostream& sort, const std::string& attribut_offert);

  const std::string& NomCourbeCharge() const { return nom_courbe; }  // empty: no curve
  const std::string& NomF_charge() const { return nom_f_charge; }    // empty: no function
  double Echelle_courbe() const { return echelle; }
  const std::string& Attribut() const { return attribut; }            // "_": none
  double Temps_mini() const { return t_min; }
  double Temps_maxi() const { return t_max; }
  const std::string& NomFctnD_t_min() const { return nom_fctnD_t_min; }
  const std::string& NomFctnD_t_max() const { return nom_fctnD_t_max; }
  int Activite_actuelle() const { return activite_actuelle; }

  // True when the block is ignored at temps: temps <= t_min, or temps > t_max while the
  // activity flag is 0. Bound window functions are evaluated first (global quantities
  // only; one with ordinary variables stops the run).
  bool Pas_a_prendre_en_compte(const double& temps);

  // Binds the window functions named (every kind), then, when T has its own functions
  // (the torsor), T's; false when T's binding fails. A name missing from the registry or
  // a function of more than one component stops the run.
  bool Mise_en_place_des_fonction_nD(const LesFonctions_nD& lesFonctions);

  // Prints the block on standard output.
  void Affiche() const;

  // Restart form: T's, then the curve, scale, window, flag, attribute and load function,
  // "_" standing for an empty name. Reading checks every item: a failure stops the run.
  template <class U>
  friend std::ostream& operator<<(std::ostream& sort, const BlocCharge<U>& a);
  template <class U>
  friend std::istream& operator>>(std::istream& ent, BlocCharge<U>& a);

 private:
  std::string nom_courbe;       // load curve (registry LesCourbes1D), empty for none
  std::string nom_f_charge;     // load function (registry LesFonctions_nD), empty for none
  double echelle;               // scale of the curve or the function
  double t_min;                 // start of the time window (excluded)
  double t_max;                 // end of the time window (included)
  std::string nom_fctnD_t_min;  // function giving t_min, empty for a fixed value
  Fonction_nD* fctnD_t_min;     // that function once bound (borrowed)
  std::string nom_fctnD_t_max;  // function giving t_max, empty for a fixed value
  Fonction_nD* fctnD_t_max;     // that function once bound (borrowed)
  int activite_actuelle;        // not 0: the block stays active after t_max
  std::string attribut;         // attribute word for the assembly, "_" for none

  // Options of the record from the current place of the word stream (see Lecture).
  void Lecture_options(UtilLecture& entreePrinc);
  // t = first value of f (global quantities only); quoi names the bound in the message.
  void Evalue_borne(Fonction_nD* f, double& t, const char* quoi) const;
  // Binds the function nom of the registry into f after checking it has one component.
  static void Lie_borne(const LesFonctions_nD& lesFonctions, const std::string& nom, Fonction_nD*& f,
                        const char* cas);
};

// ---- implementation

template <class T>
void BlocCharge<T>::Lecture(UtilLecture& entreePrinc)
{
  // read into a copy, kept only when the whole record is right
  BlocCharge<T> lu(*this);
  lu.T::Lecture(entreePrinc);
  lu.attribut = "_";
  lu.Lecture_options(entreePrinc);
  *this = lu;
}

template <class T>
void BlocCharge<T>::Info_commande_BlocCharge(std::ostream& sort, const std::string& attribut_offert)
{
  bloc_charge::Options_saisies o;
  bloc_charge::Info_commande_options(sort, attribut_offert, o);
  nom_courbe = o.nom_courbe;
  nom_f_charge = o.nom_f_charge;
  if (o.echelle != ConstMath::trespetit) echelle = o.echelle;
  if (o.t_min != -ConstMath::trespetit) t_min = o.t_min;
  if (o.t_max != ConstMath::tresgrand) t_max = o.t_max;
  nom_fctnD_t_min = o.nom_fctnD_t_min;
  nom_fctnD_t_max = o.nom_fctnD_t_max;
  attribut = o.attribut;
}

template <class T>
void BlocCharge<T>::Lecture_options(UtilLecture& entreePrinc)
{
  std::istream& flot = *entreePrinc.flot_donnee;
  const auto echec = [&]() {
    entreePrinc.MessageBuffer("**erreur**");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  };
  // a real given as one word; a mistyped one is a reading error
  const auto lit_reel = [&](double& x, const char* quoi) {
    std::string mot;
    flot >> mot;
    if (!bloc_charge::Reel_du_mot(mot, x))
    {
      std::cout << "\n erreur en lecture " << quoi << ", on attendait un nombre et on a lu: " << mot
                << "\n BlocCharge::Lecture(.. ";
      echec();
    }
  };
  // the name after an option keyword; a missing one is a syntax error
  const auto lit_nom = [&](std::string& nom, const char* quoi) {
    nom.clear();
    flot >> nom;
    if (nom.empty())
    {
      std::cout << "\n erreur de syntaxe en lecture " << quoi << ", nom manquant "
                << "\n BlocCharge::Lecture(.. ";
      echec();
    }
  };
  // the scale, when the record holds one, right after a curve or a function name
  const auto lit_echelle = [&]() {
    if (entreePrinc.ligne_filtree.find("ECHELLE:") == std::string::npos)
      return;
    std::string mot;
    flot >> mot;
    if (mot != "ECHELLE:")
    {
      std::cout << "\n erreur de syntaxe en lecture du facteur d'echelle "
                << "\n BlocCharge::Lecture(.. ";
      echec();
    }
    lit_reel(echelle, "du facteur d'echelle");
  };
  const auto lit_borne = [&](double& t, std::string& nom, Fonction_nD*& f, const char* quoi) {
    std::string mot;
    flot >> mot;
    if (mot == "fct_nD:")
    {
      flot >> nom;
      if (nom.empty())
      {
        std::cout << "\n erreur en lecture " << quoi << ", nom de fonction nD manquant apres fct_nD: "
                  << "\n BlocCharge::Lecture(.. ";
        echec();
      }
      f = nullptr;
      return;
    }
    double x = 0.;
    if (!bloc_charge::Reel_du_mot(mot, x))
    {
      std::cout << "\n erreur en lecture " << quoi << ", on attendait un nombre et on a lu: " << mot
                << "\n BlocCharge::Lecture(.. ";
      echec();
    }
    t = x;
    nom.clear();
    f = nullptr;
  };

  // the options follow the values, each at most once and in this order; any other word
  // (a value too many, a misspelt keyword) is refused rather than passed over
  static const char* const options[5] = {"ATTRIBUT_", "COURBE_CHARGE:", "Fonction_nD_CHARGE:", "TEMPS_MINI=",
                                         "TEMPS_MAXI="};
  int rang = 0;
  // the closing record of a field holds its keyword among the options
  bool fin_de_champ = bloc_charge::Est_un_champ<T>(*this);
  std::string mot;
  while (flot >> mot)
  {
    if (fin_de_champ && mot == "fin_champ_de_valeurs:")
    {
      fin_de_champ = false;
      continue;
    }
    int r = 0;
    for (int k = 0; k < 5 && r == 0; ++k)
      if (mot == options[k])
        r = k + 1;
    const bool sans_fonction = r == 3 && bloc_charge::Sans_fonction_de_charge<T>::value;
    if (r <= rang || sans_fonction)
    {
      const bool fr = ParaGlob::Francais();
      const char* pourquoi = (fr ? "option repetee ou hors de l'ordre" : "option repeated or out of order");
      if (sans_fonction)
        pourquoi = fr ? "ce type de chargement n'utilise pas de fonction nD" : "this kind of load uses no nD function";
      else if (r == 0)
        pourquoi = fr ? "mot inconnu ou valeur en trop" : "unknown word or value too many";
      if (fr)
        std::cout << "\n erreur en lecture du chargement sur la reference " << this->NomRef() << " : le mot \""
                  << mot << "\" n'est pas lu par ce chargement (" << pourquoi << "), fichier "
                  << entreePrinc.Nom_fichier_courant() << " ligne " << entreePrinc.Numero_ligne_courante();
      else
        std::cout << "\n error in reading the load on the reference " << this->NomRef() << ": the word \"" << mot
                  << "\" is not read by this load (" << pourquoi << "), file " << entreePrinc.Nom_fichier_courant()
                  << " line " << entreePrinc.Numero_ligne_courante();
      std::cout << "\n BlocCharge::Lecture(.. ";
      echec();
    }
    rang = r;
    switch (r)
    {
      case 1: lit_nom(attribut, "de l'attribut apres ATTRIBUT_"); break;
      case 2:
        lit_nom(nom_courbe, "du nom de la courbe");
        lit_echelle();
        break;
      case 3:
        lit_nom(nom_f_charge, "du nom de la fonction nD");
        lit_echelle();
        break;
      case 4: lit_borne(t_min, nom_fctnD_t_min, fctnD_t_min, "du temps mini"); break;
      default: lit_borne(t_max, nom_fctnD_t_max, fctnD_t_max, "du temps maxi"); break;
    }
  }
  // an empty window: the load would act at no time
  if (nom_fctnD_t_min.empty() && nom_fctnD_t_max.empty() && !(t_min < t_max))
  {
    std::cout << "\n erreur en lecture du chargement sur la reference " << this->NomRef() << " : TEMPS_MINI= "
              << t_min << " n'est pas inferieur a TEMPS_MAXI= " << t_max << ", le chargement n'agirait a aucun temps"
              << "\n BlocCharge::Lecture(.. ";
    echec();
  }
}

template <class T>
void BlocCharge<T>::Evalue_borne(Fonction_nD* f, double& t, const char* quoi) const
{
  if (f->Nom_variables().Taille() != 0)
  {
    std::cout << "\n *** erreur en retour de l'utilisation d'une fonction nD utilisee pour donner le temps "
              << quoi << "  seule la dependance aux grandeurs globales est autorisee "
              << "\n fonction nD: ";
    f->Affiche(0);
    Affiche();
    Sortie(1);
  }
  t = (*f->Valeur_pour_variables_globales())(1);
}

template <class T>
bool BlocCharge<T>::Pas_a_prendre_en_compte(const double& temps)
{
  if (fctnD_t_min != nullptr)
    Evalue_borne(fctnD_t_min, t_min, "mini ");
  if (fctnD_t_max != nullptr)
    Evalue_borne(fctnD_t_max, t_max, "maxi ");
  return temps <= t_min || (temps > t_max && activite_actuelle == 0);
}

template <class T>
void BlocCharge<T>::Lie_borne(const LesFonctions_nD& lesFonctions, const std::string& nom, Fonction_nD*& f,
                              const char* cas)
{
  if (nom.empty())
    return;
  Fonction_nD* g = lesFonctions.Trouve(nom);
  if (g->NbComposante() != 1)
  {
    std::cout << "\n *** erreur dans  l'utilisation d'une fonction nD avec grandeur(s) globale(s)" << cas
              << " en retour, le nombre de composante" << g->NbComposante() << " est different de 1  "
              << std::endl;
    Sortie(1);
  }
  f = g;
}

template <class T>
bool BlocCharge<T>::Mise_en_place_des_fonction_nD(const LesFonctions_nD& lesFonctions)
{
  Lie_borne(lesFonctions, nom_fctnD_t_min, fctnD_t_min, " cas du calcul du temps mini");
  Lie_borne(lesFonctions, nom_fctnD_t_max, fctnD_t_max, " cas du calcul du temps maxi");
  if constexpr (bloc_charge::A_fonctions_nD<T>::value)
    return T::Mise_en_place_des_fonction_nD(lesFonctions);
  else
    return true;
}

template <class T>
void BlocCharge<T>::Affiche() const
{
  T::Affiche();
  std::cout << "\n nom_courbe_de_charge: " << nom_courbe << " echelle: " << echelle;
  if (nom_fctnD_t_min.empty())
    std::cout << " temps_mini= " << t_min;
  else
    std::cout << " fct_nD: " << nom_fctnD_t_min;
  if (nom_fctnD_t_max.empty())
    std::cout << " temps_maxi= " << t_max;
  else
    std::cout << " fct_nD: " << nom_fctnD_t_max;
  std::cout << " activite_actuelle: " << activite_actuelle << " attribut: " << attribut << std::endl;
  std::cout << " f_charge: " << nom_f_charge;
}

template <class U>
std::ostream& operator<<(std::ostream& sort, const BlocCharge<U>& a)
{
  using bloc_charge::Ou_blanc;
  const char* ou = "operator << (ostream & sort , const BlocCharge<T> & a)";
  for (const std::string* nom : {&a.nom_courbe, &a.nom_fctnD_t_min, &a.nom_fctnD_t_max, &a.attribut,
                                 &a.nom_f_charge})
    if (!nom->empty())
      TableauErreur::VerifieMot(*nom, ou);
  sort << static_cast<const U&>(a);
  sort << "\n nom_courbe_de_charge: " << Ou_blanc(a.nom_courbe) << " echelle: " << a.echelle;
  if (a.nom_fctnD_t_min.empty())
    sort << " temps_mini= " << a.t_min;
  else
    sort << " temps_mini= " << " fct_nD: " << a.nom_fctnD_t_min;
  if (a.nom_fctnD_t_max.empty())
    sort << " temps_maxi= " << a.t_max;
  else
    sort << " temps_maxi= " << " fct_nD: " << a.nom_fctnD_t_max;
  sort << " activité_actuelle: " << a.activite_actuelle << " attribut: " << Ou_blanc(a.attribut)
       << " f_charge: " << Ou_blanc(a.nom_f_charge) << std::endl;
  return sort;
}

template <class U>
std::istream& operator>>(std::istream& ent, BlocCharge<U>& a)
{
  using bloc_charge::Lu_ou_vide;
  using bloc_charge::Verifie_flot;
  std::string label;
  ent >> static_cast<U&>(a);
  Verifie_flot(ent, "valeurs du bloc illisibles");
  ent >> label;
  a.nom_courbe = Lu_ou_vide(ent);
  ent >> label >> a.echelle;
  Verifie_flot(ent, "echelle illisible");
  const auto lit_borne = [&](double& t, std::string& nom, Fonction_nD*& f) {
    std::string mot;
    ent >> label >> mot;
    f = nullptr;
    if (mot == "fct_nD:")
    {
      ent >> nom;
      Verifie_flot(ent, "nom de fonction d'une borne de temps manquant");
      return;
    }
    double x = 0.;
    if (!bloc_charge::Reel_du_mot(mot, x))
      ent.setstate(std::ios::failbit);
    Verifie_flot(ent, "borne de temps illisible");
    t = x;
    nom.clear();
  };
  lit_borne(a.t_min, a.nom_fctnD_t_min, a.fctnD_t_min);
  lit_borne(a.t_max, a.nom_fctnD_t_max, a.fctnD_t_max);
  ent >> label >> a.activite_actuelle;
  Verifie_flot(ent, "activite illisible");
  ent >> label;
  a.attribut = Lu_ou_vide(ent);
  if (a.attribut.empty())
    a.attribut = "_";
  ent >> label;
  a.nom_f_charge = Lu_ou_vide(ent);
  Verifie_flot(ent, "fin du bloc manquante");
  return ent;
}

#endif
