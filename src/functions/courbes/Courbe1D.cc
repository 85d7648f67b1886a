/*
 * Creates and copies curves from their kind, and gives the curve classes common tools for reading
 * their parameters. Both New_Courbe1D forms look the kind up in one table of function pointers,
 * and the curve is built by the class found there. The reading helpers work on the current record
 * of UtilLecture, seen both as a stream (flot_donnee) and as text (ligne_filtree). Errors in that
 * input end in ErreurLecture, which throws, while an unknown kind or a bad restart file stops the
 * run through KV_VERIF.
 */
#include "functions/courbes/Courbe1D.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

#include "frame/MotCle.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "geometry/Coordonnee.h"
#include "functions/courbes/CourbePolyHermite1D.h"
#include "functions/courbes/CourbePolyLineaire1D.h"
#include "functions/courbes/CourbePolynomiale.h"
#include "functions/courbes/Courbe_cos.h"
#include "functions/courbes/Courbe_expo2_n.h"
#include "functions/courbes/Courbe_expo_n.h"
#include "functions/courbes/Courbe_expoaff.h"
#include "functions/courbes/Courbe_expression_litterale_1D.h"
#include "functions/courbes/Courbe_expression_litterale_avec_derivees_1D.h"
#include "functions/courbes/Courbe_ln_cosh.h"
#include "functions/courbes/Courbe_relax_expo.h"
#include "functions/courbes/Courbe_sin.h"
#include "functions/courbes/Courbe_un_moins_cos.h"
#include "functions/courbes/Cpl1D.h"
#include "functions/courbes/F1_plus_F2.h"
#include "functions/courbes/F1_rond_F2.h"
#include "functions/courbes/F_cycle_add.h"
#include "functions/courbes/F_cyclique.h"
#include "functions/courbes/F_union_1D.h"
#include "functions/courbes/Poly_Lagrange.h"
#include "functions/courbes/SixpodeCos3phi.h"
#include "functions/courbes/TangenteHyperbolique.h"
#include "functions/courbes/TripodeCos3phi.h"

Courbe1D::Courbe1D(std::string nom, EnumCourbe1D typ)
    : typeCourbe(typ), nom_ref(std::move(nom)), permet_affichage(0)
{
}

Courbe1D::Courbe1D(const Courbe1D& Co)
    : typeCourbe(Co.typeCourbe), nom_ref(Co.nom_ref), permet_affichage(Co.permet_affichage)
{
}

Courbe1D::~Courbe1D() = default;

// Default for a curve that depends on no other: the caller's list is emptied, whatever it held,
// and returned.
std::list<std::string>& Courbe1D::ListDependanceCourbes(std::list<std::string>& lico) const
{
  lico.clear();
  return lico;
}

void Courbe1D::Lien_entre_courbe(std::list<Courbe1D*>&) {}

// Checks just the kind and the name; the parameters of a derived class are not looked at here.
bool Courbe1D::Complet_var() const
{
  return !(typeCourbe == AUCUNE_COURBE1D || nom_ref.empty());
}

namespace {

// Creation by kind and copy by kind, one row per kind with a class.
struct FabriqueCourbe
{
  EnumCourbe1D type;
  Courbe1D* (*nouvelle)(const std::string&);
  Courbe1D* (*copie)(const Courbe1D&);
};

template <class C>
Courbe1D* Nouvelle(const std::string& nom)
{
  return new C(nom);
}
template <class C>
Courbe1D* Copie(const Courbe1D& Co)
{
  // Co has the base type, so each class in the table needs a constructor taking a const Courbe1D&;
  // its own copy constructor would not match.
  return new C(Co);
}

#define KV_COURBE(T, C) {T, &Nouvelle<C>, &Copie<C>}

// Linear search by kind; gives nullptr when no row matches, which the callers must test. The row
// belongs to a static table, so the pointer stays valid after the return.
const FabriqueCourbe* TrouveFabrique(EnumCourbe1D type)
{
  static const FabriqueCourbe table[] = {
      KV_COURBE(COURBEPOLYLINEAIRE_1_D, CourbePolyLineaire1D),
      KV_COURBE(COURBE_EXPOAFF, Courbe_expoaff),
      KV_COURBE(COURBE_UN_MOINS_COS, Courbe_un_moins_cos),
      KV_COURBE(CPL1D, Cpl1D),
      KV_COURBE(COURBEPOLYNOMIALE, CourbePolynomiale),
      KV_COURBE(F1_ROND_F2, F1_rond_F2),
      KV_COURBE(F1_PLUS_F2, F1_plus_F2),
      KV_COURBE(F_CYCLIQUE, F_cyclique),
      KV_COURBE(F_CYCLE_ADD, F_cycle_add),
      KV_COURBE(F_UNION_1D, F_union_1D),
      KV_COURBE(COURBE_TRIPODECOS3PHI, TripodeCos3phi),
      KV_COURBE(COURBE_SIXPODECOS3PHI, SixpodeCos3phi),
      KV_COURBE(COURBE_POLY_LAGRANGE, Poly_Lagrange),
      KV_COURBE(COURBE_EXPO_N, Courbe_expo_n),
      KV_COURBE(COURBE_EXPO2_N, Courbe_expo2_n),
      KV_COURBE(COURBE_RELAX_EXPO, Courbe_relax_expo),
      KV_COURBE(COURBE_COS, Courbe_cos),
      KV_COURBE(COURBE_SIN, Courbe_sin),
      KV_COURBE(COURBE_TANH, TangenteHyperbolique),
      KV_COURBE(COURBEPOLYHERMITE_1_D, CourbePolyHermite1D),
      KV_COURBE(COURBE_LN_COSH, Courbe_ln_cosh),
      KV_COURBE(COURBE_EXPRESSION_LITTERALE_1D, Courbe_expression_litterale_1D),
      KV_COURBE(COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D, Courbe_expression_litterale_avec_derivees_1D),
  };
  for (const FabriqueCourbe& f : table)
    if (f.type == type)
      return &f;
  return nullptr;
}

#undef KV_COURBE

}  // namespace

Courbe1D* Courbe1D::New_Courbe1D(const std::string& nom, EnumCourbe1D typeCourbe)
{
  const FabriqueCourbe* f = TrouveFabrique(typeCourbe);
  KV_VERIF(f != nullptr, "\nErreur : valeur incorrecte du type de Courbe1D : " << typeCourbe << "\n"
                                                                             << "\n New_Courbe1D(EnumCourbe1D typeCourbe) \n");
  // The curve comes from new: the caller receives the raw pointer and has to delete it.
  return f->nouvelle(nom);
}

Courbe1D* Courbe1D::New_Courbe1D(const Courbe1D& Co)
{
  const FabriqueCourbe* f = TrouveFabrique(Co.Type_courbe());
  KV_VERIF(f != nullptr, "\nErreur : valeur incorrecte du type de Courbe1D : " << Co.Type_courbe() << "\n"
                                                                             << "\n New_Courbe1D(const Courbe1D& Co) \n");
  return f->copie(Co);
}

std::list<EnumCourbe1D> Courbe1D::Liste_courbe_disponible()
{
  // Same 23 kinds as the table of TrouveFabrique, in a slightly different order. Nothing ties the
  // two together, so a new kind has to be added in both places.
  return {COURBEPOLYLINEAIRE_1_D, COURBE_EXPOAFF, COURBE_UN_MOINS_COS, CPL1D, COURBEPOLYNOMIALE,
          COURBEPOLYHERMITE_1_D, F1_ROND_F2, F1_PLUS_F2, F_CYCLIQUE, F_CYCLE_ADD, F_UNION_1D,
          COURBE_TRIPODECOS3PHI, COURBE_SIXPODECOS3PHI, COURBE_POLY_LAGRANGE, COURBE_EXPO_N,
          COURBE_EXPO2_N, COURBE_RELAX_EXPO, COURBE_COS, COURBE_SIN, COURBE_TANH, COURBE_LN_COSH,
          COURBE_EXPRESSION_LITTERALE_1D, COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D};
}

// ------------------------------------------------------------------ shared helpers

void Courbe1D::LectureNom(const std::string& nom, UtilLecture* entreePrinc)
{
  // An empty nom means that the name is the next word of the record; otherwise the stream is not
  // touched.
  if (nom.empty())
    *(entreePrinc->flot_donnee) >> nom_ref;
  else
    nom_ref = nom;
}

void Courbe1D::Suivant(UtilLecture* entreePrinc, const std::string& apres)
{
  // The end of the current record is handled first, since NouvelleDonnee moves on to the next one.
  entreePrinc->Fin_enregistrement(apres);
  entreePrinc->NouvelleDonnee();
}

void Courbe1D::Suivant_entete(UtilLecture* entreePrinc) const
{
  Suivant(entreePrinc, "le type " + Nom_Courbe1D(typeCourbe) + " de " + Designation());
}

std::string Courbe1D::Designation() const
{
  // The name "_" marks a curve defined where it is used, so messages describe it instead of naming
  // it.
  return nom_ref == "_" ? std::string("la courbe donnee en place") : "la courbe " + nom_ref;
}

// Consumes the next word when it equals mot; otherwise goes back to its start, so several words
// can be tried in turn.
bool Courbe1D::MotSuivant(UtilLecture* entreePrinc, const std::string& mot)
{
  std::istream& flot = *(entreePrinc->flot_donnee);
  flot >> std::ws;
  if (flot.eof())
    return false;
  const std::streampos avant = flot.tellg();
  std::string w;
  if (flot >> w && w == mot)
    return true;
  // Reading the last word of a record sets the end-of-file state; it is cleared so that the next
  // read can start again from avant.
  flot.clear();
  flot.seekg(avant);
  return false;
}

std::string Courbe1D::SansBlancs(const std::string& s)
{
  // For "  a b " d is 2 and f is 4, so 3 characters are kept: "a b". Inner blanks stay.
  const std::size_t d = s.find_first_not_of(" \t\r\n");
  if (d == std::string::npos)
    return std::string();
  const std::size_t f = s.find_last_not_of(" \t\r\n");
  return s.substr(d, f - d + 1);
}

void Courbe1D::ParametresExpressionSansMotCle(UtilLecture* entreePrinc)
{
  // Called while the closing word is still awaited: a global keyword on the line then means that
  // the parameters were never closed.
  MotCle motCle(tab_Zero_string());
  if (motCle.SimotCle(entreePrinc->ligne_filtree))
  {
    std::cout << "\n erreur de lecture des parametre de definition d'une courbe avec expression litterale : on "
                 "n'a pas trouve le mot cle "
              << " fin_parametres_courbe_expression_litterale_ et par contre la ligne courante contient un mot "
                 "cle global  ";
    ErreurLecture(entreePrinc, "** erreur des parametres d'une courbe expression litterale **");
  }
}

// Returns the raw text from the stream position up to the word fin, inner blanks included. Stream
// positions serve as indexes into ligne_filtree, so both must hold the same record. With "x+1 end"
// and fin "end", debut is 0 and bout 4, and the trimmed result is "x+1". The closing word must
// stand between blanks to be recognised.
std::string Courbe1D::LitExpression(UtilLecture* entreePrinc, const char* fin, bool& fini)
{
  std::istream& flot = *(entreePrinc->flot_donnee);
  const std::string& ligne = entreePrinc->ligne_filtree;
  flot >> std::ws;
  if (flot.eof())
    return std::string();
  const std::streamoff debut = flot.tellg();
  // Without a closing word the text runs to the end of the line. fini is then left as it was, so
  // the caller sets it to false beforehand.
  std::streamoff bout = static_cast<std::streamoff>(ligne.size());
  for (std::string m;;)
  {
    flot >> std::ws;
    if (flot.eof())
      break;
    const std::streamoff avant = flot.tellg();
    if (!(flot >> m))
      break;
    if (m == fin)
    {
      bout = avant;
      fini = true;
      break;
    }
  }
  return SansBlancs(ligne.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(bout - debut)));
}

void Courbe1D::ErreurLecture(UtilLecture* entreePrinc, const std::string& tag)
{
  entreePrinc->MessageBuffer(tag);
  // Control does not come back from here, so the callers need no return after an error.
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

bool Courbe1D::EstUnReel(const std::string& mot, double& val)
{
  if (mot.empty())
    return false;
  const char* debut = mot.c_str();
  char* fin = nullptr;
  // The whole word must be used up: "1.5" is accepted, "1.5abc" leaves fin on 'a' and is refused.
  // val is written on success only.
  const double v = std::strtod(debut, &fin);
  // strtod also takes nan and inf, and gives inf for a real beyond the double range
  if (fin == debut || *fin != '\0' || !std::isfinite(v))
    return false;
  val = v;
  return true;
}

bool Courbe1D::EstUnEntier(const std::string& mot, int& val)
{
  if (mot.empty())
    return false;
  const char* debut = mot.c_str();
  char* fin = nullptr;
  // strtol sets errno on overflow but does not reset it, so an older ERANGE would refuse a good
  // value. Where long is as wide as int, this is the test that catches 3000000000; where it is
  // wider, the int limits do.
  errno = 0;
  const long v = std::strtol(debut, &fin, 10);
  if (fin == debut || *fin != '\0' || errno == ERANGE || v < std::numeric_limits<int>::min()
      || v > std::numeric_limits<int>::max())
    return false;
  val = static_cast<int>(v);
  return true;
}

bool Courbe1D::LitReelMot(std::istream& flot, double& val)
{
  std::string mot;
  // If nothing can be read, mot stays empty and EstUnReel returns false. A refused word has still
  // been consumed.
  flot >> mot;
  return EstUnReel(mot, val);
}

bool Courbe1D::LitEntierMot(std::istream& flot, int& val)
{
  std::string mot;
  flot >> mot;
  return EstUnEntier(mot, val);
}

double Courbe1D::LitReel(UtilLecture* entreePrinc, const std::string& quoi, const std::string& tag)
{
  std::string mot;
  *(entreePrinc->flot_donnee) >> mot;
  double v = 0.;
  if (!EstUnReel(mot, v))
  {
    std::cout << "\n erreur en lecture de " << quoi << ", on attendait un nombre et on a lu: " << mot;
    ErreurLecture(entreePrinc, tag);
  }
  return v;
}

void Courbe1D::VerifPointLu(UtilLecture* entreePrinc, const Coordonnee& p, const std::string& tag) const
{
  bool fini = true;
  // To be called once the coordinates have been extracted. The stream is tested with fail()
  // because reading the last number of a record may set the end-of-file state without any error.
  for (int i = 1; i <= p.Dimension(); ++i)
    fini = fini && std::isfinite(p(i));
  if (entreePrinc->flot_donnee->fail() || !fini)
  {
    std::cout << "\n erreur en lecture d'un point de " << Designation()
              << " : une coordonnee est illisible ou n'est pas un nombre fini, enregistrement lu : "
              << entreePrinc->ligne_filtree;
    ErreurLecture(entreePrinc, tag);
  }
  entreePrinc->Fin_enregistrement("le point de " + Designation());
}

void Courbe1D::PaireRequise(UtilLecture* entreePrinc, const std::string& mot, double& val,
                            const std::string& message, const std::string& tag, const char* lien)
{
  std::string w;
  *(entreePrinc->flot_donnee) >> w;
  if (w != mot)
  {
    std::cout << message << lien << w;
    ErreurLecture(entreePrinc, tag);
  }
  // Reached only with the right word, so val keeps its former value when the keyword is wrong.
  val = LitReel(entreePrinc, mot, tag);
}

void Courbe1D::PaireOptionnelle(UtilLecture* entreePrinc, const std::string& mot, double& val,
                                const std::string& message, const std::string& tag, const char* lien)
{
  // Without mot in the record, val keeps the default given by the caller. The search covers the
  // whole line but the pair is read at the stream position, so optional pairs must be asked for in
  // the order in which they are written.
  if (entreePrinc->ligne_filtree.find(mot) != std::string::npos)
    PaireRequise(entreePrinc, mot, val, message, tag, lien);
}

// Reads words over as many records as needed until fin. lecteur receives each other word with the
// stream and takes the value itself; its result tells whether the word was unknown or the value
// unreadable.
void Courbe1D::BlocMotsCles(UtilLecture* entreePrinc, const std::string& fin,
                            const std::function<LectureMotCle(const std::string&, std::istream&)>& lecteur,
                            const std::string& messageE1, const std::string& tagE1,
                            const std::string& tagE2)
{
  MotCle motCle(tab_Zero_string());
  // Run on each record before its words are read: a global keyword there means that the block was
  // not closed. It captures by reference, so it sees the line that NouvelleDonnee has just loaded.
  auto verif_section = [&]() {
    if (motCle.SimotCle(entreePrinc->ligne_filtree))
    {
      std::cout << messageE1;
      ErreurLecture(entreePrinc, tagE1);
    }
  };
  verif_section();
  for (;;)
  {
    std::string w;
    if (!(*(entreePrinc->flot_donnee) >> w))
    {
      // the record is read: the block goes on on the next one
      entreePrinc->NouvelleDonnee();
      verif_section();
      continue;
    }
    // Tested before lecteur is called, so the closing word is never taken for a parameter.
    if (w == fin)
      return;
    const LectureMotCle lu = lecteur(w, *(entreePrinc->flot_donnee));
    if (lu == MOT_INCONNU)
    {
      std::cout << "\n erreur en lecture : le mot \"" << w << "\" est en trop apres les parametres lus avant lui, "
                << "il n'est ni un parametre ni " << fin << ", fichier " << entreePrinc->Nom_fichier_courant()
                << " ligne " << entreePrinc->Numero_ligne_courante();
      ErreurLecture(entreePrinc, tagE2);
    }
    if (lu == VALEUR_ILLISIBLE)
    {
      std::cout << "\n erreur de lecture inconnue  ";
      ErreurLecture(entreePrinc, tagE2);
    }
  }
}

void Courbe1D::VerifMotBI(std::istream& ent, const std::string& attendu, const std::string& message,
                          const std::string& qui)
{
  std::string mot;
  ent >> mot;
  // At the end of the file mot stays empty, so a missing word is caught by the same comparison.
  KV_VERIF(mot == attendu, message << " et on a lu " << mot << " " << qui);
}

void Courbe1D::VerifLectureBI(const std::istream& ent, const std::string& qui) const
{
  // A failed extraction leaves the stream failed, so one call after a group of reads covers them
  // all, provided the state was not cleared in between.
  KV_VERIF(!ent.fail(), "\n erreur en lecture de la courbe "
                            << nom_ref << " dans le fichier de reprise: une valeur est illisible, hors des limites ou absente "
                            << qui << std::endl);
}

std::ostream* Courbe1D::SortieInfo(UtilLecture& entreePrinc)
{
  return entreePrinc.Commande_pointInfo();
}

void Courbe1D::VerifType(const Courbe1D& Co, EnumCourbe1D typ, const std::string& message,
                         const std::string& qui)
{
  // Meant to come before a general Courbe1D is treated as a given derived class: another kind
  // stops the run.
  KV_VERIF(Co.Type_courbe() == typ, message << " à partir d'une instance générale " << qui);
}
