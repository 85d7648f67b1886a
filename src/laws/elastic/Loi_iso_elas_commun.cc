/*
 * Supplies the Young modulus E and the Poisson ratio nu of isotropic elastic laws, each held as a
 * constant or an nD function, with a temperature curve as a further choice for E. Reading the data
 * record or a restart stream fixes the source of each one; Evalue_E_nu then turns the sources into
 * the members E and nu for the current point. Each integration point has a record with the values
 * at the end and at the start of the step, from which the printed quantities and the equivalent
 * moduli are taken. The record also carries a map of typed quantities through which E and nu can
 * become arguments of nD functions. Curves and functions named "_" are deleted and cloned with the
 * law, while the others are only pointed to.
 */
#include "laws/elastic/Loi_iso_elas_commun.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <locale>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "enums/Ddl_enum_etendu.h"
#include "frame/ConstMath.h"
#include "frame/GardePrecision.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "kinematics/Deformation.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/Tenseur.h"

// The markers are compared with == in the completeness and equivalent modulus tests, so the
// constants must keep exactly these values. The two differ from each other, and a negative E can
// never be confused with one accepted by Verif_E_lu.
static_assert(Loi_iso_elas_commun::E_non_defini == -ConstMath::trespetit, "marker of an unset E");
static_assert(Loi_iso_elas_commun::nu_non_defini == -2. * ConstMath::trespetit, "marker of an unset nu");

namespace {

// An inline curve or function (named "_") belongs to the law.
bool Interne(const Courbe1D* c) { return c != nullptr && c->NomCourbe() == "_"; }
bool Interne(const Fonction_nD* f) { return f != nullptr && f->NomFonction() == "_"; }

// The next word of the record as a number v: false, with the word in mot, when it is none
// (the end of the record, a word left after a curve given in place).
bool Lit_nombre(UtilLecture* entreePrinc, double& v, std::string& mot)
{
  // At the end of the record the extraction stops before it touches the string, so without this
  // clear the caller would report a stale word instead of an empty one.
  mot.clear();
  *entreePrinc->flot_donnee >> mot;
  // The word is parsed on its own so that it must be a number from end to end: "0.3" is accepted,
  // while "0.3x" stops at the x and gives false, although v has by then received 0.3.
  std::istringstream nombre(mot);
  // The classic locale keeps the point as decimal separator whatever the global locale of the
  // program is.
  nombre.imbue(std::locale::classic());
  return (nombre >> v) && nombre.peek() == std::char_traits<char>::eof();
}

// The word read in place of the number quoi of the law, the file and the line.
[[noreturn]] void Nombre_illisible(UtilLecture* entreePrinc, const std::string& loi, const char* quoi,
                                   const std::string& mot, const char* etiquette)
{
  const bool fr = ParaGlob::Francais();
  std::cout << "\n erreur en lecture du " << quoi << " de la loi " << loi << " : on attendait un nombre, mot lu : \""
            << mot << "\"" << (fr ? ", fichier " : ", file ") << entreePrinc->Nom_fichier_courant()
            << (fr ? " ligne " : " line ") << entreePrinc->Numero_ligne_courante() << " ";
  entreePrinc->MessageBuffer(etiquette);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// Deletes only what the law owns and sets the pointer to null in both cases, so a second call does
// nothing. The name is read through the pointer, so a shared curve must still exist when the law
// lets go of it.
void Libere(Courbe1D*& c)
{
  if (Interne(c))
    delete c;
  c = nullptr;
}
void Libere(Fonction_nD*& f)
{
  if (Interne(f))
    delete f;
  f = nullptr;
}

// An owned curve is duplicated because each law deletes its own; a shared one keeps the same
// address. Null is not internal and comes back as null.
Courbe1D* Clone(Courbe1D* c) { return Interne(c) ? Courbe1D::New_Courbe1D(*c) : c; }
Fonction_nD* Clone(Fonction_nD* f) { return Interne(f) ? Fonction_nD::New_Fonction_nD(*f) : f; }

// Whether the temperature is among the function's scalar arguments.
bool Depend_temperature(const Fonction_nD& f)
{
  // The table is numbered from 1. An argument that carries a name of its own is not counted, even
  // if its Enum() is TEMP.
  const Tableau<Ddl_enum_etendu>& args = f.Tab_enu_etendu();
  for (int i = 1; i <= args.Taille(); ++i)
    if (args(i).Nom_vide() && args(i).Enum() == TEMP)
      return true;
  return false;
}

}  // namespace

// ------------------------------------------------------------------ per-point record

Loi_comp_abstraite::SaveResul& Loi_iso_elas_commun::SaveResul_iso_elas::operator=(const SaveResul& a)
{
  // The cast to a reference throws std::bad_cast when the other record is of another type, before
  // any field has been changed.
  const SaveResul_iso_elas& s = dynamic_cast<const SaveResul_iso_elas&>(a);
  E = s.E;
  E_t = s.E_t;
  nu = s.nu;
  nu_t = s.nu_t;
  sig33 = s.sig33;
  map_type_quelconque = s.map_type_quelconque;
  return *this;
}

void Loi_iso_elas_commun::SaveResul_iso_elas::Lecture_base_info(std::istream& ent, int)
{
  // The same word swallows the labels "E=" and "nu=" in turn. Only the end-of-step values are in
  // the stream, so the start-of-step ones are set equal to them and the point restarts from a
  // single state.
  std::string mot;
  ent >> mot >> E >> mot >> nu;
  KV_VERIF(!ent.fail(), "\n erreur en lecture de E et nu d'un point d'integration "
                            << "\n Loi_iso_elas_commun::SaveResul_iso_elas::Lecture_base_info(...");
  E_t = E;
  nu_t = nu;
}

void Loi_iso_elas_commun::SaveResul_iso_elas::Ecriture_base_info(std::ostream& sort, int)
{
  GardePrecision garde(sort, ParaGlob::NbdigdoCA());
  // The blanks around the labels matter: Lecture_base_info extracts word by word, and "E=210000"
  // in one piece would be taken whole as the label.
  sort << "\n E= " << E << " nu= " << nu << " ";
}

// Makes the end-of-step values the new start-of-step ones. E and nu do not change here, but the
// map is refreshed so that it shows the values computed since its last update.
void Loi_iso_elas_commun::SaveResul_iso_elas::TdtversT()
{
  E_t = E;
  nu_t = nu;
  Mise_a_jour_map_type_quelconque();
}

// Goes back to the start of the step. The map must follow, otherwise functions with E_YOUNG or
// NU_YOUNG as argument would go on reading the values of the abandoned attempt.
void Loi_iso_elas_commun::SaveResul_iso_elas::TversTdt()
{
  E = E_t;
  nu = nu_t;
  Mise_a_jour_map_type_quelconque();
}

void Loi_iso_elas_commun::SaveResul_iso_elas::Affiche() const { std::cout << "\n E= " << E << " nu= " << nu << " "; }

// Copies E and nu, and not E_t and nu_t, into the entries that exist in the map; it creates none.
// Entries under another key or with another kind of container are left as they are.
void Loi_iso_elas_commun::SaveResul_iso_elas::Mise_a_jour_map_type_quelconque()
{
  for (auto& entree : map_type_quelconque)
  {
    auto* g = dynamic_cast<Grandeur_scalaire_double*>(entree.second.Grandeur_pointee());
    if (g == nullptr)
      continue;
    if (entree.first == E_YOUNG)
      *g->ConteneurDouble() = E;
    else if (entree.first == NU_YOUNG)
      *g->ConteneurDouble() = nu;
  }
}

// ------------------------------------------------------------------ construction

Loi_iso_elas_commun::Loi_iso_elas_commun(Enum_comp id, Enum_categorie_loi_comp categorie, int dimension)
    : Loi_comp_abstraite(id, categorie, dimension)
{
  // unique() removes only neighbouring duplicates, so the list has to be sorted first. The lists
  // of activated quantities follow the same rule.
  listdeTouslesQuelc_dispo_localement.push_back(E_YOUNG);
  listdeTouslesQuelc_dispo_localement.push_back(NU_YOUNG);
  listdeTouslesQuelc_dispo_localement.sort();
  listdeTouslesQuelc_dispo_localement.unique();
}

// Cloning gives the copy its own internal curve and functions; with plain pointer copies both
// destructors would delete the same object.
Loi_iso_elas_commun::Loi_iso_elas_commun(const Loi_iso_elas_commun& a)
    : Loi_comp_abstraite(a),
      E(a.E),
      nu(a.nu),
      E_temperature(Clone(a.E_temperature)),
      E_nD(Clone(a.E_nD)),
      nu_nD(Clone(a.nu_nD))
{
  // Adding both entries and then removing duplicates leaves one of each, whether or not the copied
  // base part already had them.
  listdeTouslesQuelc_dispo_localement.push_back(E_YOUNG);
  listdeTouslesQuelc_dispo_localement.push_back(NU_YOUNG);
  listdeTouslesQuelc_dispo_localement.sort();
  listdeTouslesQuelc_dispo_localement.unique();
}

Loi_iso_elas_commun::~Loi_iso_elas_commun()
{
  Libere(E_temperature);
  Libere(E_nD);
  Libere(nu_nD);
}

// ------------------------------------------------------------------ reading

Fonction_nD* Loi_iso_elas_commun::Lecture_fonction(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD,
                                                   const char* cle_val, const char* cle_fct, const char* erreur)
{
  // The expected form is the value keyword, the function keyword, then a name, as in "E=
  // E_fonction_nD: fonction_1". The last word is either the name of a known function or a function
  // kind that opens a definition in place.
  const std::string appelant = std::string(Nom_classe()) + "::LectureDonneesParticulieres";
  entreePrinc->Lecture_et_verif_mot_cle(appelant, cle_val);
  std::string nom;
  entreePrinc->Lecture_mot_cle_et_string(appelant, cle_fct, nom);
  Fonction_nD* f = nullptr;
  lesFonctionsnD.Verif_nom_ou_type(nom, *entreePrinc, "** lecture d'une fonction nD d'une loi de comportement **");
  // Known names are tried first, so a function whose name equals that of a kind is taken as the
  // existing function and stays the property of the catalogue.
  if (lesFonctionsnD.Existe(nom))
  {
    f = lesFonctionsnD.Trouve(nom);
  }
  else
  {
    // a function kind: the function is defined here and belongs to the law
    Fonction_nD::Fin_entete(*entreePrinc, "_", Id_Nom_Fonction_nD(nom));
    // The function stays in a unique_ptr until it has been read and accepted, so that an exception
    // from the reading or from the test below frees it. Only release() hands it over to the law.
    std::unique_ptr<Fonction_nD> nouvelle(Fonction_nD::New_Fonction_nD("_", Id_Nom_Fonction_nD(nom)));
    nouvelle->LectDonnParticulieres_Fonction_nD("_", entreePrinc);
    lesFonctionsnD.Lien_fonction(nouvelle.get());
    // Only a function defined in place is tested here; the size of the result is tested again at
    // each evaluation, which also covers functions from the catalogue.
    if (nouvelle->NbComposante() != 1)
    {
      std::cout << "\n erreur en lecture, la fonction " << nom << " est une fonction vectorielle a   "
                << nouvelle->NbComposante() << " composante alors qu'elle devrait etre scalaire ! "
                << " elle n'est donc pas utilisable !! ";
      entreePrinc->MessageBuffer(std::string(erreur) + Nom_classe() + "::LectureDonneesParticulieres" + "(...");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    f = nouvelle.release();
  }
  // The flag is raised for E and for nu alike, so a law with a constant E becomes thermo-dependent
  // when nu takes the temperature as argument.
  if (Depend_temperature(*f))
    thermo_dependant = true;
  return f;
}

void Loi_iso_elas_commun::Lecture_E_nu(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                       LesFonctions_nD& lesFonctionsnD)
{
  // Searching the text of the line consumes nothing from the stream, so the form of E is known
  // before its first word is read. The line is looked up at each call: the search for nu uses the
  // line that is current once E has been read.
  auto contient = [&](const char* mot) { return entreePrinc->ligne_filtree.find(mot) != std::string::npos; };
  // a block read again replaces what a first reading left
  Libere(E_temperature);
  Libere(E_nD);
  Libere(nu_nD);
  if (contient("thermo_dependant_"))
  {
    thermo_dependant = true;
    std::string mot;
    *entreePrinc->flot_donnee >> mot;
    // The search above finds the keyword anywhere in the line, whereas it must be the first word:
    // "210000 thermo_dependant_" enters this branch and is refused here.
    if (mot != "thermo_dependant_")
    {
      std::cout << "\n erreur en lecture de la thermodependance, on aurait du lire le mot cle thermo_dependant_"
                << " suivi du nom d'une courbe de charge ou de la courbe elle meme ";
      entreePrinc->MessageBuffer(Tag_erreur_thermo());
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    E_temperature = Lecture_courbe(entreePrinc, lesCourbes1D);
  }
  else if (contient("E_fonction_nD:"))
  {
    E_nD = Lecture_fonction(entreePrinc, lesFonctionsnD, "E=", "E_fonction_nD:", "\n**erreur03** \n");
  }
  else
  {
    std::string mot;
    if (!Lit_nombre(entreePrinc, E, mot))
      Nombre_illisible(entreePrinc, Nom_comport(), "module d'young", mot, "**erreur en lecture du module d'young**");
    Verif_E_lu(entreePrinc, Id_comport(), E);
  }
  // The form of nu is chosen independently of that of E, so a temperature curve for E can go with
  // an nD function for nu.
  if (contient("nu_fonction_nD:"))
  {
    nu_nD = Lecture_fonction(entreePrinc, lesFonctionsnD, "nu=", "nu_fonction_nD:", "\n**erreur05** \n");
    // a function defined in place ends on its own closing record
    if (!Interne(nu_nD))
      Fin_du_record_E_nu(entreePrinc);
  }
  else
  {
    std::string mot;
    if (!Lit_nombre(entreePrinc, nu, mot))
      Nombre_illisible(entreePrinc, Nom_comport(), "coefficient de poisson", mot,
                       "**erreur en lecture du coefficient de poisson**");
    Fin_du_record_E_nu(entreePrinc);
  }
}

void Loi_iso_elas_commun::Fin_du_record_E_nu(UtilLecture* entreePrinc) const
{
  // after nu the record holds at most the partition words (read from the record's text);
  // the bar's law has none
  const bool partition = Id_comport() != ISOELAS1D;
  // On success the loop stops because no word is left, so the stream is in a failed state
  // afterwards and nothing more can be extracted from it without a clear().
  std::istream& flot = *entreePrinc->flot_donnee;
  std::string mot;
  while (flot >> mot)
  {
    if (partition && (mot == "seule_spherique" || mot == "seule_deviatorique"))
      continue;
    // Uses the same whole-word test as Lit_nombre, here only to choose the message. With "210000
    // 0.3 0.4" the word 0.4 is reported as a number too many; a misspelt partition keyword is
    // reported as a word too many.
    std::istringstream nombre(mot);
    nombre.imbue(std::locale::classic());
    double x = 0.;
    const bool est_nombre = (nombre >> x) && nombre.peek() == std::char_traits<char>::eof();
    const bool fr = ParaGlob::Francais();
    std::cout << "\n erreur en lecture de la loi " << Nom_comp(Id_comport()) << " : apres E et nu, "
              << (est_nombre ? "le nombre " : "le mot ") << mot << " est de trop"
              << (est_nombre || !partition ? "" : " (seuls seule_spherique et seule_deviatorique peuvent suivre nu)")
              << (fr ? ", fichier " : ", file ") << entreePrinc->Nom_fichier_courant() << (fr ? " ligne " : " line ")
              << entreePrinc->Numero_ligne_courante() << " ";
    entreePrinc->MessageBuffer(est_nombre ? "**erreur en lecture : un nombre de trop apres le coefficient de poisson**"
                                          : "**erreur en lecture : un mot de trop apres le coefficient de poisson**");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
}

void Loi_iso_elas_commun::Verif_E_lu(UtilLecture* entreePrinc, Enum_comp loi, double E)
{
  // Written as a positive condition so that NaN fails it as well, since any comparison with NaN is
  // false. Zero, negative values and infinity are refused too.
  if (E > 0. && std::isfinite(E))
    return;
  if (ParaGlob::Francais())
    std::cout << "\n erreur en lecture de la loi " << Nom_comp(loi) << " : le module d'young E= " << E
              << " doit etre strictement positif ";
  else
    std::cout << "\n error in reading the law " << Nom_comp(loi) << " : the Young modulus E= " << E
              << " must be strictly positive ";
  entreePrinc->MessageBuffer("**erreur en lecture du module d'young**");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// ------------------------------------------------------------------ printing

void Loi_iso_elas_commun::Affiche_E_nu(const char* genre) const
{
  Affiche_E_nu(std::string("\n loi de comportement isoelastique") + genre + " thermodependante",
               "\n loi de comportement isoelastique avec E fonction nD:  ",
               std::string(" \n loi de comportement isoelastique") + genre + " " + " E= ");
}

void Loi_iso_elas_commun::Affiche_E_nu(const std::string& titre_courbe, const char* titre_fonction,
                                       const std::string& titre_constante) const
{
  // The order curve, function, constant is the one used by the evaluation, so what is printed is
  // the source really in use. An internal object is printed in full because its name "_" would
  // tell the reader nothing.
  if (E_temperature != nullptr)
  {
    std::cout << titre_courbe << " courbe E=f(T): " << E_temperature->NomCourbe() << " ";
    if (Interne(E_temperature))
      E_temperature->Affiche();
  }
  else if (E_nD != nullptr)
  {
    std::cout << titre_fonction << "E_fonction_nD:"
              << " ";
    if (Interne(E_nD))
      E_nD->Affiche(0);
    else
      std::cout << E_nD->NomFonction();
  }
  else
  {
    std::cout << titre_constante << E;
  }
  if (nu_nD != nullptr)
  {
    std::cout << ", nu_fonction_nD:"
              << " ";
    if (Interne(nu_nD))
      nu_nD->Affiche(0);
    else
      std::cout << nu_nD->NomFonction();
  }
  else
  {
    std::cout << " nu= " << nu;
  }
}

void Loi_iso_elas_commun::Info_commande_E_nu(UtilLecture& entreePrinc, const char* titre, const char* sous_titre,
                                             const char* titre_exemple, const char* note, bool partition)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  // The example values are stored in the law itself, but only where the marker is still present;
  // values already set are kept and appear in the example.
  if (E == E_non_defini)
    E = 210000.;
  if (nu == nu_non_defini)
    nu = 0.3;
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  if (p != nullptr)
  {
    std::ostream& sort = *p;
    // The stream belongs to the caller, so its precision is put back at the end. With 6 digits
    // 210000 is written as such, while 1234567 would appear as 1.23457e+06.
    const std::streamsize ancienne = sort.precision(6);
    sort << "\n" << titre << "\n" << sous_titre << "\n " << E << "  " << nu << std::endl;
    if (rep != "o" && rep != "O" && rep != "0")
    {
      sort << "\n" << titre_exemple
           << "\n#:   definition de la courbe donnant l'evolution du module d'young en fonction de la temperature :"
           << "\n#:   suivi de la definition du coefficient de poisson (independant de la temperature)            :"
           << "\n#:...............................................................................................:"
           << "\n#      thermo_dependant_            courbe1   "
           << "  " << nu << "\n"
           << "\n#   NB: courbe1 est le nom d'une courbe deja defini, on peut egalement definir directement une"
           << "\n" << note
           << "\n#  2) .................. dependance a une fonction nD ......................"
           << "\n#  Le module d'Young et le coefficient de Poisson peuvent au choix dependre d'une fonction nD.  "
           << "\n#  Dans ce cas E ne doit pas avoir ete declare thermodependant, mais on peut inclure une"
           << "\n#  thermo-dependance dans la fonction nD, idem pour nu "
           << "\n#  Exemple pour E : "
           << "\n#  E= E_fonction_nD: fonction_1 "
           << "\n#  "
           << "\n#  Exemple pour nu : "
           << "\n#  nu= nu_fonction_nD: fonction_2 "
           << "\n#  "
           << "\n#  La declaration des fonctions suit la meme logique que pour les courbes 1D "
           << "\n#  ";
      if (partition)
        sort << "\n#  3) .................. partitionnement du tenseur des contraintes ......................"
             << "\n#   Il est possible  d'indiquer que l'on souhaite calculer seulement la partie spherique de la loi"
             << "\n#   pour cela on met le mot cle: seule_spherique a la fin des donnees sur la meme ligne   "
             << "\n#   D'une maniere identique il est possible d'indiquer que l'on souhaite calculer seulement la "
                "partie"
             << "\n#   la partie deviatorique de la loi, pour cela on met le mot cle: seule_deviatorique   "
             << "\n#  ";
      sort << "\n#  " << std::endl;
    }
    sort.precision(ancienne);
  }
  Info_commande_don_LoisDeComp(entreePrinc);
}

// ------------------------------------------------------------------ computation case

void Loi_iso_elas_commun::Ecriture_cas_calcul(std::ostream& sort, short cas)
{
  // Case 0 writes nothing at all, and Lecture_cas_calcul relies on this: the absence of a word
  // means the full computation.
  if (cas == 1)
    sort << "\n seul_deviatorique ";
  else if (cas == 2)
    sort << "\n seul_spherique ";
  else if (cas != 0)
    sort << "\n cas_de_calcul_mal_defini ";
}

short Loi_iso_elas_commun::Lecture_cas_calcul(std::istream& ent) const
{
  // the base's part that follows begins with "type_de_loi_de_comportement:"
  ent >> std::ws;
  // peek() looks at the next letter without taking it. When it is not an 's', the word belongs to
  // the part that follows and must stay in the stream for its own reader; an exhausted stream also
  // gives 0.
  if (ent.peek() != 's')
    return 0;
  std::string mot;
  ent >> mot;
  if (mot == "seul_deviatorique")
    return 1;
  if (mot == "seul_spherique")
    return 2;
  // No return follows, so this macro must not come back to the function.
  KV_ARRET("\n erreur en lecture du cas de calcul, on a lue " << mot << "\n " << Nom_classe()
                                                               << "::Lecture_base_info_loi(...");
}

// The release takes place however the scope is left, by return or by exception, so no temporary
// tensor obtained inside the scope may be used after it.
Loi_iso_elas_commun::GardeTenseurs::~GardeTenseurs() { LibereTenseur(); }

// Moves a denominator that is too close to zero out to petit while keeping its sign: with den =
// -petit/10 the result is num / -petit. Zero counts as positive, so 1/0 gives 1/petit instead of
// infinity.
double Loi_iso_elas_commun::Quotient_garde(double num, double den)
{
  if (std::fabs(den) < ConstMath::petit)
    den = (den < 0.) ? -ConstMath::petit : ConstMath::petit;
  return num / den;
}

// ------------------------------------------------------------------ completeness

int Loi_iso_elas_commun::TestComplet_E_nu() const
{
  // The tests add up instead of returning at the first failure, so that one run reports all the
  // gaps found. The result is 1 for complete and 0 otherwise.
  int ret = 1;
  if (!thermo_dependant && E == E_non_defini && E_nD == nullptr)
  {
    std::cout << " \n le module d'young n'est pas defini pour  la loi " << Nom_comp(Id_comport()) << "\n";
    ret = 0;
  }
  // nu_nD is part of the condition because it can be the only reason for the flag: a constant E
  // with nu a function of temperature needs no curve.
  if (thermo_dependant && E_temperature == nullptr && E_nD == nullptr && nu_nD == nullptr)
  {
    std::cout << Texte_thermo_incomplet();
    ret = 0;
  }
  // The marker is tested before the range so that an unset nu is reported as missing and not
  // judged as a value. A nu given by a function has no value yet; Evalue_E_nu checks it at each
  // point.
  if (nu == nu_non_defini && nu_nD == nullptr)
  {
    std::cout << " \n le coefficient de poisson n'est pas défini pour  la loi " << Nom_comp(Id_comport()) << "\n";
    ret = 0;
  }
  else if (nu_nD == nullptr && !Nu_admissible(nu))
  {
    // lambda, K or mu would be infinite or of the wrong sign
    std::cout << " \n le coefficient de poisson nu= " << nu << " est hors de l'intervalle " << Domaine_nu()
              << " admissible pour  la loi " << Nom_comp(Id_comport()) << "\n";
    ret = 0;
  }
  return ret;
}

// ------------------------------------------------------------------ restart

void Loi_iso_elas_commun::Ecriture_E_nu(std::ostream& sort) const
{
  GardePrecision garde(sort, ParaGlob::NbdigdoCA());
  // The labels and codes form a format shared with the stream version of Lecture_E_nu: 1 for a
  // curve, 2 for a function, 3 for a constant. Constants 210000 and 0.3 give "module Young: 3
  // 210000 nu_type_et_val= 3 0.3", so a change on one side must be made on the other.
  sort << " module Young: ";
  if (E_temperature != nullptr)
  {
    sort << " 1 fonction_temperature ";
    LesCourbes1D::Ecriture_pour_base_info(sort, 1, E_temperature);
  }
  else if (E_nD != nullptr)
  {
    sort << " 2 E_fonction_nD: ";
    LesFonctions_nD::Ecriture_pour_base_info(sort, 1, E_nD);
  }
  else
  {
    sort << " 3 " << E;
  }
  sort << " nu_type_et_val= ";
  if (nu_nD != nullptr)
  {
    sort << " 2 nu_nD: ";
    LesFonctions_nD::Ecriture_pour_base_info(sort, 1, nu_nD);
  }
  else
  {
    sort << " 3 " << nu;
  }
  sort << " ";
}

void Loi_iso_elas_commun::Lecture_E_nu(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D,
                                       LesFonctions_nD& lesFonctionsnD)
{
  const std::string ligne_classe = std::string("\n ") + Nom_classe() + "::Lecture_base_info_loi(...";
  std::string mot;
  int code = 0;
  // Two words are skipped because the label "module Young:" contains a blank; the label of nu is a
  // single word and is skipped once.
  ent >> mot >> mot >> code;
  if (code == 1)
  {
    ent >> mot;
    KV_VERIF(mot == "fonction_temperature", "\n erreur en lecture de la fonction temperature, on attendait "
                                                << " fonction_temperature et on a lue " << mot << ligne_classe);
    // Only the source that is not used any more is released. The current curve is passed to the
    // catalogue's reader, whose result replaces the pointer.
    Libere(E_nD);
    E_temperature = lesCourbes1D.Lecture_pour_base_info(ent, cas, E_temperature);
  }
  else if (code == 2)
  {
    ent >> mot;
    KV_VERIF(mot == "E_fonction_nD:", "\n erreur en lecture de la fonction nD, on attendait "
                                          << " E_fonction_nD: et on a lue " << mot << ligne_classe);
    // A curve left in place would win over the function just read, since the evaluation looks at
    // E_temperature first.
    Libere(E_temperature);
    E_nD = lesFonctionsnD.Lecture_pour_base_info(ent, cas, E_nD);
  }
  else if (code == 3)
  {
    Libere(E_temperature);
    Libere(E_nD);
    ent >> E;
  }
  else
  {
    KV_ARRET("\n erreur type " << code << " non prevu, pour l'instant, les types "
                               << " reconnus sont uniquement: 1 c-a-d E fonction temperature, 2 E fonction nD,  "
                               << " 3 E une valeur fixe " << ligne_classe);
  }
  ent >> mot >> code;
  if (code == 2)
  {
    ent >> mot;
    KV_VERIF(mot == "nu_nD:", "\n erreur en lecture de la fonction nD, on attendait "
                                  << " nu_nD: et on a lue " << mot << ligne_classe);
    nu_nD = lesFonctionsnD.Lecture_pour_base_info(ent, cas, nu_nD);
  }
  else if (code == 3)
  {
    Libere(nu_nD);
    ent >> nu;
  }
  else
  {
    KV_ARRET("\n erreur type " << code << " non prevu, pour l'instant, les types "
                               << " reconnus sont uniquement:  2 nu fonction nD,  "
                               << " 3 nu une valeur fixe " << ligne_classe);
  }
  // One test at the end is enough for both constants, because a failed stream stays failed through
  // the later extractions.
  KV_VERIF(!ent.fail(), "\n erreur en lecture de E ou de nu " << ligne_classe);
}

// ------------------------------------------------------------------ particular quantities

Loi_comp_abstraite::SaveResul* Loi_iso_elas_commun::New_et_Initialise()
{
  // The map of the record is filled from the quantities activated so far. One activated later is
  // absent from this record until Insertion_conteneur_dans_save_result is run on it.
  SaveResul_iso_elas* s = Nouveau_SaveResul();
  Insertion_conteneur_dans_save_result(s);
  return s;
}

void Loi_iso_elas_commun::Activation_stockage_grandeurs_quelconques(std::list<EnumTypeQuelconque>& liste)
{
  // The list may contain quantities meant for other laws; these are skipped without a message.
  for (EnumTypeQuelconque e : liste)
    if (e == E_YOUNG || e == NU_YOUNG)
      listQuelc_mis_en_acces_localement.push_back(e);
  listQuelc_mis_en_acces_localement.sort();
  listQuelc_mis_en_acces_localement.unique();
}

void Loi_iso_elas_commun::Insertion_conteneur_dans_save_result(SaveResul* s)
{
  SaveResul_iso_elas& rec = dynamic_cast<SaveResul_iso_elas&>(*s);
  for (EnumTypeQuelconque e : listQuelc_mis_en_acces_localement)
  {
    if (e != E_YOUNG && e != NU_YOUNG)
    {
      std::cout << "\n *** erreur on demande l'acces  a : " << NomTypeQuelconque(e)
                << " or celui-ci n'est pas dispo pour la loi ";
      Affiche();
      std::cout << " revoir la mise en donnees ! " << std::endl;
      Sortie(1);
    }
    // emplace() does not replace an existing key, hence the erase. The new container holds 0 until
    // Mise_a_jour_map_type_quelconque writes the value of the point into it.
    rec.map_type_quelconque.erase(e);
    rec.map_type_quelconque.emplace(e, TypeQuelconque(e, EPS11, Grandeur_scalaire_double(0.)));
  }
}

void Loi_iso_elas_commun::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>& liTQ) const
{
  // The last two moduli have no storage of their own: Grandeur_particuliere computes them from the
  // E and nu of the record when asked.
  for (EnumTypeQuelconque e : {E_YOUNG, NU_YOUNG, MODULE_COMPRESSIBILITE, MODULE_CISAILLEMENT})
    Ajoute_grandeur_scalaire(liTQ, e, Type_ddl());
}

void Loi_iso_elas_commun::Grandeur_particuliere(bool, List_io<TypeQuelconque>& liTQ, SaveResul* s,
                                                std::list<int>& decal) const
{
  const SaveResul_iso_elas& rec = dynamic_cast<const SaveResul_iso_elas&>(*s);
  // Both lists are walked in step, one offset per quantity. A skipped quantity must still advance
  // both iterators, which continue does here as it goes through the increment of the for loop.
  auto id = decal.begin();
  for (auto it = liTQ.begin(); it != liTQ.end() && id != decal.end(); ++it, ++id)
  {
    const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
    if (!enu.Nom_vide())
      continue;
    double valeur = 0.;
    switch (enu.EnumTQ())
    {
      case MODULE_COMPRESSIBILITE: valeur = Compressibilite(rec.E, rec.nu); break;
      case MODULE_CISAILLEMENT: valeur = Cisaillement(rec.E, rec.nu); break;
      case E_YOUNG: valeur = rec.E; break;
      case NU_YOUNG: valeur = rec.nu; break;
      // Inside the switch this continue acts on the for loop: a quantity unknown to this law is
      // neither written nor has its offset moved, which leaves the slot to another law.
      default: continue;
    }
    auto& tab = dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee());
    // Offsets start from 0 and the table from 1: an offset of 0 fills element 1 and becomes 1,
    // ready for the next value.
    tab(*id + 1) = valeur;
    ++(*id);
  }
}

// ------------------------------------------------------------------ equivalent moduli

double Loi_iso_elas_commun::Valeur_defaut_nD(Fonction_nD& f, const char* texte, const char* operation) const
{
  // Gives the value of the function with its scalar arguments at zero and its evolving quantities
  // at their defaults, for use when no point value exists. The temperature is therefore 0 too if
  // it is an argument.
  for (TypeQuelconque& q : f.Li_equi_Quel_evolue())
    q.Grandeur_pointee()->InitParDefaut();
  Tableau<double> zeros(static_cast<int>(f.Li_enu_etendu_scalaire().size()), 0.);
  const Tableau<double>& tab =
      *f.Valeur_FnD_Evoluee(&zeros, &f.Li_enu_etendu_scalaire(), &f.Li_equi_Quel_evolue(), nullptr, nullptr);
  KV_VERIF(tab.Taille() == 1, texte << " doit calculer un scalaire or le tableau de retour est de taille "
                                    << tab.Taille() << " ce n'est pas normal !\n"
                                    << " " << Nom_classe() << "::" << operation << "(..\n");
  return tab(1);
}

double Loi_iso_elas_commun::Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* s)
{
  // The pointer form of the cast gives null for a null record or one of another type, and the
  // method then falls back on the law's own data.
  const SaveResul_iso_elas* rec = dynamic_cast<SaveResul_iso_elas*>(s);
  if (rec != nullptr)
  {
    // A stored value is used only for its own time and once the marker has been replaced. For
    // example, E_t still at the marker with TEMPS_t leads on to the curve, then the function, then
    // the constant.
    if (temps == TEMPS_t && rec->E_t != E_non_defini)
      return rec->E_t;
    if (temps == TEMPS_tdt && rec->E != E_non_defini)
      return rec->E;
  }
  if (E_temperature != nullptr)
    return E_temperature->Valeur(def.DonneeInterpoleeScalaire(TEMP, temps));
  if (E_nD != nullptr)
    return Valeur_defaut_nD(*E_nD, "\nErreur : la fonction nD relative au module d'Young ", "Module_young_equivalent");
  return E;
}

double Loi_iso_elas_commun::Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def,
                                                              SaveResul* s)
{
  const double E_eq = Module_young_equivalent(temps, def, s);
  const SaveResul_iso_elas* rec = dynamic_cast<SaveResul_iso_elas*>(s);
  // nu follows the same order as E but falls back on its own: E may come from the record while nu
  // comes from the law. The plain member is the starting value and remains when no other source
  // applies.
  double nu_eq = nu;
  if (rec != nullptr && temps == TEMPS_t && rec->nu_t != nu_non_defini)
    nu_eq = rec->nu_t;
  else if (rec != nullptr && temps == TEMPS_tdt && rec->nu != nu_non_defini)
    nu_eq = rec->nu;
  else if (nu_nD != nullptr)
    nu_eq = Valeur_defaut_nD(*nu_nD, "\nErreur : la fonction nD relative au coefficient de Poisson ",
                             "Module_compressibilite_equivalent");
  return Compressibilite(E_eq, nu_eq);
}

// ------------------------------------------------------------------ parameters at a point

double Loi_iso_elas_commun::Valeur_parametre_nD(Fonction_nD& f)
{
  // Scalar arguments: the temperature of the point. The other values at a point (strains,
  // interpolated degrees of freedom, coordinates) come with the point-value evaluators of
  // the law framework; until then a function asking for them is refused clearly.
  List_io<Ddl_enum_etendu>& scal = f.Li_enu_etendu_scalaire();
  const int nb_scal = static_cast<int>(scal.size());
  // The table only grows, since the functions of E and nu share it. Elements beyond nb_scal may
  // hold values from an earlier call and have no meaning for this one.
  if (val_ddl_nD.Taille() < nb_scal)
    val_ddl_nD.Change_taille(nb_scal);
  int i = 1;
  for (const Ddl_enum_etendu& d : scal)
  {
    // Checked for each argument before the pointer is dereferenced: a function of the temperature
    // cannot be evaluated at a point where none is defined.
    KV_VERIF(d.Nom_vide() && d.Enum() == TEMP && temperature != nullptr,
             "\n erreur : l'argument " << d.Nom_plein() << " de la fonction nD " << f.NomFonction()
                                       << " n'est pas disponible pour la loi " << Nom_comp(Id_comport())
                                       << " (seuls la temperature et les grandeurs E_YOUNG, NU_YOUNG du point le sont)"
                                       << "\n " << Nom_classe() << "::Valeur_parametre_nD(...");
    // The values are placed in the order of the function's own argument list, starting at index 1.
    val_ddl_nD(i++) = *temperature;
  }
  KV_VERIF(f.Li_equi_Quel_evolue().empty(),
           "\n erreur : la fonction nD " << f.NomFonction() << " demande des coordonnees ou des tenseurs, "
                                         << " qui ne sont pas disponibles pour la loi " << Nom_comp(Id_comport())
                                         << "\n " << Nom_classe() << "::Valeur_parametre_nD(...");
  // typed arguments: from the map of quantities of the point's record
  const Tableau<EnumTypeQuelconque>& quelc = f.Tab_enu_quelconque();
  Tableau<const TypeQuelconque*>* tqi = nullptr;
  if (quelc.Taille() > 0)
  {
    if (tqi_nD.Taille() != quelc.Taille())
      tqi_nD.Change_taille(quelc.Taille());
    std::map<EnumTypeQuelconque, TypeQuelconque>* map =
        saveResul_en_cours != nullptr ? saveResul_en_cours->Map_type_quelconque() : nullptr;
    for (int k = 1; k <= quelc.Taille(); ++k)
    {
      // Without a map the iterator is default-built and must not be compared; the test below looks
      // at the map pointer first and stops there.
      auto il = map != nullptr ? map->find(quelc(k)) : std::map<EnumTypeQuelconque, TypeQuelconque>::iterator();
      KV_VERIF(map != nullptr && il != map->end(),
               "\n erreur fatale dans l'utilisation de grandeurs quelconque, " << NomTypeQuelconque(quelc(k))
                                                                             << " necessaire pour le calcul de la fonction nD "
                                                                             << f.NomFonction()
                                                                             << " n'est pas disponible au point "
                                                                             << "\n " << Nom_classe()
                                                                             << "::Valeur_parametre_nD(... ");
      // These are addresses inside the map of the current record, not copies. They are collected
      // again at each call because the next point has another record and a reinsertion destroys
      // the old entry.
      tqi_nD(k) = &il->second;
    }
    tqi = &tqi_nD;
  }
  Tableau<double>* valeurs = nb_scal > 0 ? &val_ddl_nD : nullptr;
  const Tableau<double>& tab = *f.Valeur_FnD_Evoluee(valeurs, &scal, &f.Li_equi_Quel_evolue(), tqi, nullptr);
  KV_VERIF(tab.Taille() == 1, "\nErreur : la fonction nD relative  " << f.NomFonction() << " doit calculer " << 1
                                                                       << " or le tableau de retour est de taille "
                                                                       << tab.Taille() << " ce n'est pas normal !\n");
  return tab(1);
}

// Must be run for each point before E and nu are used, as the members keep the values of the last
// point treated. The record's map is not updated here, so a function for nu with E_YOUNG as
// argument reads the value already in the map and not the E just computed.
void Loi_iso_elas_commun::Evalue_E_nu()
{
  if (E_temperature != nullptr)
  {
    KV_VERIF(temperature != nullptr, "\n erreur : la temperature du point n'est pas definie pour la loi "
                                         << Nom_comp(Id_comport()) << " thermodependante "
                                         << "\n " << Nom_classe() << "::Mise_a_jour_E_nu(...");
    E = E_temperature->Valeur(*temperature);
  }
  else if (E_nD != nullptr)
  {
    E = Valeur_parametre_nD(*E_nD);
  }
  if (nu_nD != nullptr)
  {
    // The result goes through a local variable so that nu keeps its previous value when the new
    // one is refused.
    const double v = Valeur_parametre_nD(*nu_nD);
    if (!Nu_admissible(v))
    {
      // lambda, K or mu would be infinite or of the wrong sign: the step is refused
      std::cout << "\n erreur : le coefficient de poisson nu= " << v << " donne par la fonction nD "
                << nu_nD->NomFonction() << " est hors de l'intervalle " << Domaine_nu() << " pour la loi "
                << Nom_comp(Id_comport());
      Signature_pti_encours(std::cout);
      std::cout << "\n " << Nom_classe() << "::Mise_a_jour_E_nu(..." << std::endl;
      throw ErrNonConvergence_loiDeComportement();
    }
    nu = v;
  }
  // Concerns only an E that has just been evaluated; a constant from the data record went through
  // Verif_E_lu when it was read. The negated form also catches NaN, which a test such as E <= 0
  // would let through.
  if ((E_temperature != nullptr || E_nD != nullptr) && !(E > 0. && std::isfinite(E)))
  {
    // no stiffness, or a negative one: the step is refused
    std::cout << "\n erreur : le module d'young E= " << E << " donne par "
              << (E_nD != nullptr ? "la fonction nD " + E_nD->NomFonction()
                                  : "la courbe " + E_temperature->NomCourbe())
              << " n'est pas strictement positif pour la loi " << Nom_comp(Id_comport());
    Signature_pti_encours(std::cout);
    std::cout << "\n " << Nom_classe() << "::Mise_a_jour_E_nu(..." << std::endl;
    throw ErrNonConvergence_loiDeComportement();
  }
}
