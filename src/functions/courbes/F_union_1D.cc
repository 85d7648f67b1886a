/*
 * Evaluates a curve pieced together from member curves, each used over its own interval of x.
 * Every evaluation goes through Choix, which finds the interval, and the same x is then passed to
 * that member. The readers fill tab_courbes and tab_bornes together, with one bound more than
 * members, and the rest of the code indexes them on that footing. Members given by name have no
 * curve until Lien_entre_courbe binds them, so linking must come between reading and evaluation.
 * Choix updates index_courant, so evaluating changes the object.
 */
#include "functions/courbes/F_union_1D.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "containers/Tableau.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "functions/courbes/ErrCalculCourbe1D.h"

F_union_1D::F_union_1D(std::string nom) : Courbe1D(std::move(nom), F_UNION_1D), index_courant(1) {}

// Copying a member clones a curve named "_" and shares any other, so the copy may point to the
// same named curves as Co.
F_union_1D::F_union_1D(const F_union_1D& Co)
    : Courbe1D(Co), tab_courbes(Co.tab_courbes), tab_bornes(Co.tab_bornes), index_courant(Co.index_courant)
{
}

namespace {
const F_union_1D& VerifUnion(const Courbe1D& Co)
{
  KV_VERIF(Co.Type_courbe() == F_UNION_1D,
           "\n erreur dans le constructeur de copie pour une courbe F_UNION_1D "
           << " a partir d'une instance générale " << "\n F_union_1D::F_union_1D(const Courbe1D& Co) ");
  return static_cast<const F_union_1D&>(Co);
}
const char* const L_VAL = "\n  double F_union_1D::Valeur(double x)  ";
const char* const L_VALDER = "\n  double F_union_1D::Valeur_Et_derivee(double x)  ";
const char* const L_DER = "\n  double F_union_1D::Derivee(double x)  ";
const char* const L_VD12 = "\n  double F_union_1D::Valeur_Et_der12(double x)  ";
const char* const L_DS = "\n  double F_union_1D::Der_sec(double x)  ";
const char* const L_VSTR = "\n  double F_union_1D::Valeur_stricte(double x)  ";
const char* const L_VDSTR = "\n  double F_union_1D::Valeur_Et_derivee_stricte(double x)  ";
const char* const TAG_UNION = "**erreur F_union_1D::LectureDonneesParticulieres**";
}  // namespace

F_union_1D::F_union_1D(const Courbe1D& Co) : F_union_1D(VerifUnion(Co)) {}

F_union_1D::~F_union_1D() = default;

// Rebinds existing slots only: entries of tab past the last member are ignored, and members past
// the end of tab keep their curve. tab counts from 1, tab_courbes from 0.
void F_union_1D::DefCourbesMembres(Tableau<Courbe1D*>& tab)
{
  const int n = static_cast<int>(tab_courbes.size());
  for (int i = 1; i <= tab.Taille() && i <= n; ++i)
    tab_courbes[i - 1].Definir(tab(i));
}

// Starts from the interval found last, which must lie in 1..n. With bounds -10, 0, 10, 20: x = 0
// gives member 2, x = 20 gives member 3 with dedans true, x = 25 gives member 3 with dedans false.
Courbe1D* F_union_1D::Choix(double x, bool& dedans, const char* ligne)
{
  const int n = static_cast<int>(tab_courbes.size());
  int i = 0;
  dedans = false;
  // Must come before the bounds are used: a union just constructed holds no bound at all.
  if (n == 0)
    MembreCourbe1D::Absente(nom_ref, "(aucune)");
  if (x < tab_bornes[0])
  {
    index_courant = 1;
    i = 1;
  }
  else if (x > tab_bornes[n])
  {
    index_courant = 1;
    i = n;
  }
  else
  {
    const int k = index_courant;
    // x at or above the lower bound of interval k rules out the intervals before it, so the search
    // goes upward from k. The last interval is closed on the right so that x equal to the last
    // bound is found. An interval of zero width is passed over: bounds 0, 5, 5, 10 and x = 5 give
    // j = 3.
    if (x >= tab_bornes[k - 1])
    {
      for (int j = k; j <= n; ++j)
        if (x < tab_bornes[j] || (j == n && x <= tab_bornes[n]))
        {
          i = j;
          break;
        }
    }
    else
      for (int j = 1; j < k; ++j)
        if (x < tab_bornes[j])
        {
          i = j;
          break;
        }
    // With ordered bounds only a NaN gets here: its comparisons are all false, so neither the
    // outer tests nor a loop selects an interval.
    if (i == 0)
    {
      std::cout << "\n erreur : on ne trouve pas la valeur demandee a l'aide de la courbe F_union_1D "
                << "\n x demandee: " << x << ligne << "\n" << typeCourbe << " : nom_ref= " << nom_ref;
      throw ErrCalculCourbe1D();
    }
    index_courant = i;
    dedans = true;
  }
  const MembreCourbe1D& m = tab_courbes[i - 1];
  if (m.courbe == nullptr)
    MembreCourbe1D::Absente(nom_ref, m.nom);
  return m.courbe;
}

double F_union_1D::Valeur(double x)
{
  bool d;
  return Choix(x, d, L_VAL)->Valeur(x);
}

Courbe1D::ValDer F_union_1D::Valeur_Et_derivee(double x)
{
  bool d;
  return Choix(x, d, L_VALDER)->Valeur_Et_derivee(x);
}

double F_union_1D::Derivee(double x)
{
  bool d;
  return Choix(x, d, L_DER)->Derivee(x);
}

Courbe1D::ValDer2 F_union_1D::Valeur_Et_der12(double x)
{
  bool d;
  return Choix(x, d, L_VD12)->Valeur_Et_der12(x);
}

double F_union_1D::Der_sec(double x)
{
  bool d;
  return Choix(x, d, L_DS)->Der_sec(x);
}

Courbe1D::ValStricte F_union_1D::Valeur_stricte(double x)
{
  bool d;
  // The member is evaluated even when x lies outside, then its own dans_domaine is replaced by the
  // union's: the flag tells whether x is within the first and last bounds, not whether the member
  // accepts x.
  ValStricte r = Choix(x, d, L_VSTR)->Valeur_stricte(x);
  r.dans_domaine = d;
  return r;
}

Courbe1D::ValDerStricte F_union_1D::Valeur_Et_derivee_stricte(double x)
{
  bool d;
  ValDerStricte r = Choix(x, d, L_VDSTR)->Valeur_Et_derivee_stricte(x);
  r.dans_domaine = d;
  return r;
}

bool F_union_1D::Complet_courbe() const
{
  const bool ok = Complet_var() && !tab_courbes.empty();
  if (!ok && ParaGlob::NiveauImpression() >= 1)
  {
    std::cout << "\n ***** la courbe n'est pas complete (aucune courbe de base n'existe) ";
    Affiche();
  }
  return ok;
}

// Also true for a named member already bound, for which ListDependanceCourbes adds no name. The
// literal must stay equal to INTERNE in MembreCourbe1D.cc, the mark of an owned curve.
bool F_union_1D::DependAutreCourbes() const
{
  for (const MembreCourbe1D& m : tab_courbes)
    if (m.courbe == nullptr || m.nom != "i_interne_i" || m.Depend())
      return true;
  return false;
}

std::list<std::string>& F_union_1D::ListDependanceCourbes(std::list<std::string>& lico) const
{
  // The list is emptied first, so a caller that is gathering names must pass a list of its own, as
  // MembreCourbe1D::ListeDependance does.
  lico.clear();
  for (const MembreCourbe1D& m : tab_courbes)
    m.ListeDependance(lico);
  return lico;
}

void F_union_1D::Lien_entre_courbe(std::list<Courbe1D*>& liptco)
{
  for (MembreCourbe1D& m : tab_courbes)
    m.Lien(liptco);
}

void F_union_1D::VerifBornes(UtilLecture* entreePrinc) const
{
  // Written as a negated <= so that a NaN bound is refused too; equal bounds pass. Bounds -10, 0,
  // -5 fail at i = 2, and the message counts from 1: bound 2 is 0, bound 3 is -5.
  for (std::size_t i = 1; i < tab_bornes.size(); ++i)
    if (!(tab_bornes[i - 1] <= tab_bornes[i]))
    {
      std::cout << "\n erreur sur les bornes de la courbe F_union_1D " << nom_ref
                << " : les bornes doivent etre croissantes, or la borne " << i << " vaut " << tab_bornes[i - 1]
                << " et la borne " << i + 1 << " vaut " << tab_bornes[i];
      if (entreePrinc != nullptr)
        ErreurLecture(entreePrinc, TAG_UNION);
      KV_ARRET("\n F_union_1D::Lecture_base_info(... " << std::endl);
    }
}

// Each turn of the loop reads one member and its upper bound, which is also the lower bound of the
// next. Xmin= -10 courbe= cf1 Xmax= 0, then courbe= cf2 without Xmax=, give the bounds -10, 0,
// tresgrand.
void F_union_1D::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LectureNom(nom, entreePrinc);
  Suivant_entete(entreePrinc);
  tab_courbes.clear();
  tab_bornes.assign(1, -ConstMath::tresgrand);
  if (entreePrinc->ligne_filtree.find("Xmin=") != std::string::npos)
    PaireRequise(entreePrinc, "Xmin=", tab_bornes[0],
                 "\n erreur en lecture de la borne inferieure   on attendait la chaine: Xmin= et on a lue: ",
                 TAG_UNION, "");
  // the end keyword closes the list, after the last member's record or on its own one; the
  // stream is left after it
  const std::string fin = "fin_courbe_union";
  bool fini = false;
  do
  {
    std::string mot, membre;
    *(entreePrinc->flot_donnee) >> mot >> membre;
    if (mot != "courbe=")
    {
      std::cout << "\n erreur en lecture du nom de courbe   on attendait la chaine: courbe= et on a lue: " << mot;
      ErreurLecture(entreePrinc, TAG_UNION);
    }
    tab_courbes.emplace_back();
    tab_courbes.back().LectureMot(membre, entreePrinc);
    // A curve defined in place has read its own data, so the reader moves on before Xmax= is
    // looked for; a mere name leaves Xmax= on the current record.
    if (tab_courbes.back().courbe != nullptr)
      Suivant(entreePrinc, "la courbe " + membre + " de courbe=");
    double xmax = ConstMath::tresgrand;
    const bool explicite = entreePrinc->ligne_filtree.find("Xmax=") != std::string::npos;
    if (explicite)
      PaireRequise(entreePrinc, "Xmax=", xmax,
                   "\n erreur en lecture de la borne maxi de l'intervalle   on attendait la chaine: Xmax= et on a lue: ",
                   TAG_UNION, "");
    tab_bornes.push_back(xmax);
    // The end keyword is looked for here on the member's record and, if not found, once more below
    // after the move to the next one.
    fini = MotSuivant(entreePrinc, fin);
    if (!fini)
    {
      Suivant(entreePrinc, explicite ? std::string("Xmax=") : "courbe= " + membre);
      if (MotSuivant(entreePrinc, "permet_affichage_"))
      {
        if (!LitEntierMot(*(entreePrinc->flot_donnee), permet_affichage))
        {
          std::cout << "\n erreur en lecture du niveau d'affichage permet_affichage_, on attendait un entier ";
          ErreurLecture(entreePrinc, TAG_UNION);
        }
        Suivant(entreePrinc, "permet_affichage_");
      }
      fini = MotSuivant(entreePrinc, fin);
    }
    // Can be judged only now: a missing Xmax= is accepted when the end keyword has followed, and
    // the bound then stays at tresgrand.
    if (!explicite && !fini)
    {
      std::cout << "\n erreur en lecture de la borne maxi de l'intervalle  "
                << " le mot cle Xmax= est obligatoire sauf pour la derniere fonction ";
      ErreurLecture(entreePrinc, TAG_UNION);
    }
  } while (!fini);
  index_courant = 1;
  VerifBornes(entreePrinc);
}

void F_union_1D::Affiche() const
{
  std::cout << "\n courbe composee : F_union_1D : nom_ref= " << nom_ref;
  for (std::size_t i = 0; i < tab_courbes.size(); ++i)
  {
    std::cout << "\n intervalle: [" << tab_bornes[i] << "," << tab_bornes[i + 1] << "] "
              << ", fonction de base: " << i + 1 << " ";
    tab_courbes[i].Affiche();
  }
  std::cout << "\n permet_affichage: " << permet_affichage << "\n ----- fin fonction F_union_1D ----- ";
}

void F_union_1D::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  const int prec = ParaGlob::NbdigdoCA();
  sort << std::setprecision(prec) << "\n <F_UNION_1D>  " << " nbcourbe= " << tab_courbes.size() << " "
       << " Xmin= " << (tab_bornes.empty() ? -ConstMath::tresgrand : tab_bornes[0]) << " ";
  for (std::size_t i = 0; i < tab_courbes.size(); ++i)
  {
    tab_courbes[i].Ecriture(sort, "courbe=", "COURBE_INTERNE", cas);
    // The precision is set again because a member written in place uses the same stream and may
    // have changed it.
    sort << std::setprecision(prec) << " Xmax= " << tab_bornes[i + 1] << " ";
  }
  sort << "\n permet_affichage: " << permet_affichage << "\n </F_UNION_1D>  ";
}

void F_union_1D::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  const std::string qui = "\n F_union_1D::Lecture_base_info(... ";
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "<F_UNION_1D>",
           "\n erreur dans la verification du type de courbe lue "
           << "\n courbe en lecture: <F_UNION_1D>" << qui);
  int n = -1;
  ent >> mot >> n;
  KV_VERIF(ent && n >= 0 && n <= 1000000, "\n erreur en lecture du nombre de courbes de la courbe F_union_1D: " << n << qui);
  // the members already there are kept when their slot survives
  tab_courbes.resize(static_cast<std::size_t>(n));
  tab_bornes.resize(static_cast<std::size_t>(n) + 1);
  // Labels such as Xmin= and Xmax= are read into mot only to step over them, so the order and
  // number of words must follow Ecriture_base_info.
  ent >> mot >> tab_bornes[0];
  VerifLectureBI(ent, qui);
  for (int i = 0; i < n; ++i)
  {
    tab_courbes[i].Lecture(ent, "courbe=", "COURBE_INTERNE", cas,
                           "\n erreur dans la verification du type, on attendait le mot cle courbe= ", qui);
    ent >> mot >> tab_bornes[i + 1];
    VerifLectureBI(ent, qui);
  }
  ent >> mot >> permet_affichage >> mot;
  VerifLectureBI(ent, qui);
  // The old hint may exceed the new number of members and would index past the bounds.
  index_courant = 1;
  VerifBornes(nullptr);
}

void F_union_1D::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n#   il s'agit d'une fonction qui agglomere plusieurs fonctions deja existantes"
     << "\n#   chaque fonction est defini sur un intervalle disjoint des autres "
     << "\n#   Les intervalles doivent se suivre "
     << "\n#   Xmin= precise la borne inferieur de definition de la fonction"
     << "\n#         c'est un parametre facultatif, s'il manque, la borne inf est - l'infini"
     << "\n#   ensuite il y a une liste de courbes: "
     << "\n#           suivi chacune de la fin de l'intervalle correspondant"
     << "\n#   ici cf1 est pour x appartenant a [-10,0[, cf2 est pour x appartenant a [0,10["
     << "\n#       cf3 est pour x appartenant a [10,20["
     << "\n courbe_exemple    F_UNION_1D  # nom de la courbe "
     << "\n   Xmin= -10  courbe= cf1 Xmax= 0 "
     << "\n   courbe= cf2 Xmax= 10 "
     << "\n   courbe= cf3 Xmax= 20 "
     << "\n   fin_courbe_union "
     << "\n#   la derniere courbe peut ne pas avoir de Xmax=, la borne finale est alors + l'infini "
     << "\n#   en dehors des intervalles, la premiere courbe s'applique en dessous de Xmin "
     << "\n#   et la derniere au dessus du dernier Xmax " << std::endl;
}

void F_union_1D::SchemaXML_Courbes1D(std::ostream&, Enum_IO_XML) {}
