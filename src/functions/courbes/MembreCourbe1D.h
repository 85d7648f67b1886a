#ifndef MEMBRECOURBE1D_H
#define MEMBRECOURBE1D_H

// A member curve of a curve built on other curves: a pointer and its reference string.
// "i_interne_i": a curve defined in place, owned by the composite and deep-copied with it;
// "e_externe_e": a registry curve, shared; any other text: the name of the registry curve
// still to be linked (pointer null); empty: nothing given yet.

#include <iosfwd>
#include <list>
#include <string>

class Courbe1D;
class UtilLecture;

class MembreCourbe1D
{
 public:
  MembreCourbe1D() = default;
  // Deep copy of a member defined in place ("_"), shared pointer otherwise.
  MembreCourbe1D(const MembreCourbe1D& m);
  MembreCourbe1D& operator=(const MembreCourbe1D&) = delete;
  // Releases an owned member.
  ~MembreCourbe1D();

  Courbe1D* courbe = nullptr;  // the member; owned when nom is "i_interne_i", shared otherwise
  std::string nom;             // reference string

  // Binds c: a curve "_" is copied and owned, any other is shared; null changes nothing.
  void Definir(Courbe1D* c);
  // After the member word of a block: an in-place definition read from the next records
  // when the word is a kind keyword, otherwise the name of a registry curve.
  void LectureMot(const std::string& mot, UtilLecture* entreePrinc);
  // Appends the names still to be linked: its own when absent, those of an owned member.
  void ListeDependance(std::list<std::string>& lico) const;
  // Binds an absent member to the first curve of that name; links an owned member's own.
  void Lien(std::list<Courbe1D*>& liptco);
  // Whether this member still needs linking (absent, or owned member that needs it).
  bool Depend() const;
  // Display: the member's own Affiche for "_", else its name.
  void Affiche() const;
  // Restart member line: etiquette ("courbe1="), marker ("COURBE_INTERNE1").
  void Ecriture(std::ostream& sort, const char* etiquette, const char* marqueur, int cas) const;
  // Reads it back; wrong keyword prints message + qui and stops.
  void Lecture(std::istream& ent, const char* etiquette, const char* marqueur, int cas,
               const std::string& message, const std::string& qui);
  // Stops with a message naming the composite when the member is absent.
  [[noreturn]] static void Absente(const std::string& nom_composite, const std::string& nom_membre);

 private:
  // Releases the member when owned.
  void Libere();
};

#endif
