#ifndef COURBE1D_H
#define COURBE1D_H

// One-dimensional curve y = f(x): the interface shared by every curve kind, the two
// factories and the reading and restart helpers the kinds share.
//
// A named curve belongs to the registry LesCourbes1D; a curve named "_" is defined in
// place inside the data of a user, which owns, copies and deletes it.

#include <functional>
#include <iosfwd>
#include <list>
#include <string>

#include "enums/EnumCourbe1D.h"
#include "enums/Enum_IO_XML.h"

class Coordonnee;
class UtilLecture;

class Courbe1D
{
 public:
  // Value and first derivative.
  struct ValDer
  {
    double valeur;
    double derivee;
  };
  // Value, first and second derivatives.
  struct ValDer2
  {
    double valeur;
    double derivee;
    double der_sec;
  };
  // Value and whether x lies in the curve's domain.
  struct ValStricte
  {
    double valeur;
    bool dans_domaine;
  };
  // Value, first derivative and whether x lies in the curve's domain.
  struct ValDerStricte
  {
    double valeur;
    double derivee;
    bool dans_domaine;
  };

  // Name and kind; display level 0.
  Courbe1D(std::string nom, EnumCourbe1D typ);
  // Copies the name, the kind and the display level.
  Courbe1D(const Courbe1D& Co);
  Courbe1D& operator=(const Courbe1D& Co) = default;
  virtual ~Courbe1D();

  // Prints the definition on standard output.
  virtual void Affiche() const = 0;
  // Whether the curve holds all its data.
  virtual bool Complet_courbe() const = 0;
  // Reads the curve's data from the command file (name read when nom is empty).
  virtual void LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc) = 0;
  // Whether the curve is built on other curves; base: false.
  virtual bool DependAutreCourbes() const { return false; }
  // Names of the curves still to be linked; base: the list emptied.
  virtual std::list<std::string>& ListDependanceCourbes(std::list<std::string>& lico) const;
  // Binds the curves named by ListDependanceCourbes, given in that order; base: nothing.
  virtual void Lien_entre_courbe(std::list<Courbe1D*>& liptco);
  // Writes a commented example of the kind into the command file being built.
  virtual void Info_commande_Courbes1D(UtilLecture& entreePrinc) = 0;
  // Evaluations: a failure at x (no interval holds it, a parser error, a cycle index out
  // of reach) prints its message and throws ErrCalculCourbe1D, never through Sortie.
  // f(x).
  virtual double Valeur(double x) = 0;
  // f(x), f'(x).
  virtual ValDer Valeur_Et_derivee(double x) = 0;
  // f'(x).
  virtual double Derivee(double x) = 0;
  // f(x), f'(x), f''(x).
  virtual ValDer2 Valeur_Et_der12(double x) = 0;
  // f''(x).
  virtual double Der_sec(double x) = 0;
  // f(x) and whether x is in the domain.
  virtual ValStricte Valeur_stricte(double x) = 0;
  // f(x), f'(x) and whether x is in the domain.
  virtual ValDerStricte Valeur_Et_derivee_stricte(double x) = 0;
  // Reads the kind's restart record (cas 1 only).
  virtual void Lecture_base_info(std::istream& ent, int cas) = 0;
  // Writes the kind's restart record (cas 1 only), reals at NbdigdoCA() digits.
  virtual void Ecriture_base_info(std::ostream& sort, int cas) = 0;
  // Writes the kind's part of the XML schema.
  virtual void SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu) = 0;

  // The name ("_" for a curve defined in place).
  const std::string& NomCourbe() const { return nom_ref; }
  // The kind.
  EnumCourbe1D Type_courbe() const { return typeCourbe; }
  // False when the kind is AUCUNE_COURBE1D or the name is empty.
  bool Complet_var() const;

  // New empty curve of the kind, named nom; caller-owned. A kind without class stops.
  static Courbe1D* New_Courbe1D(const std::string& nom, EnumCourbe1D typeCourbe);
  // Polymorphic copy; caller-owned.
  static Courbe1D* New_Courbe1D(const Courbe1D& Co);
  // Kinds offered to the user, in menu order.
  static std::list<EnumCourbe1D> Liste_courbe_disponible();

 protected:
  EnumCourbe1D typeCourbe;  // kind, fixed by the concrete class
  std::string nom_ref;      // name; "_" for a curve defined in place
  int permet_affichage;     // local display level

  // ---- helpers shared by the kinds' readers and writers ----

  // Name from nom, or read from the current record when nom is empty.
  void LectureNom(const std::string& nom, UtilLecture* entreePrinc);
  // Leaves a record read up to its end for the next one: a word left on it is refused,
  // naming apres (what was read before it), the file and the line.
  static void Suivant(UtilLecture* entreePrinc, const std::string& apres);
  // The record of the kind (the curve's name and kind, or the law's keyword and the kind)
  // holds nothing more: checked, then the next record.
  void Suivant_entete(UtilLecture* entreePrinc) const;
  // "la courbe <name>" in the messages, "la courbe donnee en place" for one without a name.
  std::string Designation() const;
  // True, the word read, when the next word of the record is mot; else the stream is left
  // where it was.
  static bool MotSuivant(UtilLecture* entreePrinc, const std::string& mot);
  // The rest of the current record from the stream's place, as written and without its
  // blanks at both ends, up to the word fin (then fini, the stream left after it) or to the
  // record's end: the text of an expression.
  static std::string LitExpression(UtilLecture* entreePrinc, const char* fin, bool& fini);
  // Text without its blanks at both ends.
  static std::string SansBlancs(const std::string& s);
  // Refuses a current record holding a global keyword inside the parameters of an
  // expression curve (their end keyword missing).
  static void ParametresExpressionSansMotCle(UtilLecture* entreePrinc);
  // Prints the reader's state under the tag and throws ErrNouvelleDonnee(-1).
  [[noreturn]] static void ErreurLecture(UtilLecture* entreePrinc, const std::string& tag);
  // True and the value when the whole word is a finite real (nan, inf and reals out of
  // the double range are refused).
  static bool EstUnReel(const std::string& mot, double& val);
  // True and the value when the whole word is an integer of the int range.
  static bool EstUnEntier(const std::string& mot, int& val);
  // Reads one word of flot and converts it as EstUnReel (EstUnEntier) does; false when
  // the word is missing or is no such number.
  static bool LitReelMot(std::istream& flot, double& val);
  static bool LitEntierMot(std::istream& flot, int& val);
  // Reads a real from the record; a word that is no finite real is a read error under
  // the tag.
  static double LitReel(UtilLecture* entreePrinc, const std::string& quoi, const std::string& tag);
  // Word mot then a real; another word prints message, lien and the word.
  static void PaireRequise(UtilLecture* entreePrinc, const std::string& mot, double& val,
                           const std::string& message, const std::string& tag,
                           const char* lien = " et on a lue : ");
  // The same, only when the record contains mot.
  static void PaireOptionnelle(UtilLecture* entreePrinc, const std::string& mot, double& val,
                               const std::string& message, const std::string& tag,
                               const char* lien = " et on a lue : ");
  // After a point read from a record of the command file: a read that failed or a
  // component that is not finite prints the record's message and is a read error; so
  // does a word left on the record after the point.
  void VerifPointLu(UtilLecture* entreePrinc, const Coordonnee& p, const std::string& tag) const;
  // Keyword block closed by the word fin, read from the current record on: lecteur(word,
  // stream) reads the value of a known keyword and returns LU, VALEUR_ILLISIBLE when the
  // value cannot be read, MOT_INCONNU for a word that is no keyword of the block (refused,
  // named with the record's place). The stream is left after fin (what follows it on its
  // record is the caller's). messageE1/tagE1: a section keyword met first; tagE2: a failed read.
  enum LectureMotCle { LU, VALEUR_ILLISIBLE, MOT_INCONNU };
  static void BlocMotsCles(UtilLecture* entreePrinc, const std::string& fin,
                           const std::function<LectureMotCle(const std::string&, std::istream&)>& lecteur,
                           const std::string& messageE1, const std::string& tagE1,
                           const std::string& tagE2);
  // Reads one word and checks it; a wrong word prints the messages and stops (restart).
  static void VerifMotBI(std::istream& ent, const std::string& attendu, const std::string& message,
                         const std::string& qui);
  // After the values of a restart record: a read that failed (a word that is no number,
  // a value out of range, the end of the file) prints a message naming the curve and qui,
  // and stops.
  void VerifLectureBI(const std::istream& ent, const std::string& qui) const;
  // Stream of the command file being built, or null.
  static std::ostream* SortieInfo(UtilLecture& entreePrinc);
  // Kind's copy-from-general-curve check: prints and stops when Co is not of kind typ.
  static void VerifType(const Courbe1D& Co, EnumCourbe1D typ, const std::string& message,
                        const std::string& qui);
};

#endif
