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
  // [ECHELLE: x], TEMPS_MINI= x|fct_nD: ‹nom›, TEMPS_MAXI= x|fct_nD: ‹nom›. A syntax error
  // or a mistyped number prints its message and throws UtilLecture::ErrNouvelleDonnee(-1);
  // the block is then left as it was before the call.
  void Lecture(UtilLecture& entreePrinc);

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

#endif
