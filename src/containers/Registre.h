#ifndef REGISTRE_H
#define REGISTRE_H

// A named registry: name -> owned object, traversed by increasing byte-wise order of the
// names. It gives the look-up with the registry's own message, the duplicate-name check,
// the reading of the registry's section of the command file, the restart records (count
// record with its label, then name and kind of each object), the reading of a user's
// reference, the dependency-cycle check and the interactive choice of examples.
//
// Registre<T, P> takes the policy P, a struct that may stay incomplete where the registry
// is declared and that gives:
//   using Genre;                                      kind of object, read by >>, written by <<
//   static const TextesRegistre& Textes();            the registry's texts
//   static bool GenreConnu(const std::string& mot);   whether a command-file word names a kind
//   static Genre GenreLu(const std::string& mot);     kind of a command-file word
//   static T* Nouveau(const std::string& nom, Genre); a new object (the caller owns it)
//   static const std::string& Nom(const T&);          its name ("_" for one defined in place)
//   static Genre GenreDe(const T&);
//   static void LectureDonnees(T&, const std::string& nom, UtilLecture&);  command-file data
//   static void Ecriture(T&, std::ostream&, int cas); restart data
//   static void Lecture(T&, std::istream&, int cas);
//   static void Dependances(const T&, std::list<std::string>& noms);  names it is built on
//   static std::list<Genre> Disponibles();            kinds offered by the interactive builder
//   static std::string NomGenre(Genre);               a kind's name in the builder's menu
//   static void InfoCommande(T&, UtilLecture&);       writes an example into the command file

#include <functional>
#include <istream>
#include <list>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "frame/Sortie.h"

class UtilLecture;

// The texts a registry prints (exactly), and the words of its records.
struct TextesRegistre
{
  // look-up of an absent name: absent << nom << absent_fin
  const char* absent;
  const char* absent_fin;
  // duplicate name: doublon << " nom = " << nom << "\n" << place of the reading
  const char* doublon;
  const char* doublon_lecture;  // place: command-file reading
  const char* doublon_reprise;  // place: restart reading
  // dependency cycle: cycle << "a -> b -> " << "a" << cycle_fin
  const char* cycle;
  const char* cycle_fin;
  // restart count record: optional buffer word (skipped with the rest of its 3 lines),
  // then etiquette and the count; a bad count: nombre_faux << count << nombre_faux_fin
  const char* tampon;
  const char* etiquette;
  const char* nombre_faux;
  const char* nombre_faux_fin;
  const char* annonce_reprise;  // printed before the objects are read back (level > 5)
  // a user's reference to an absent name: reference_absente{1,2} << nom << reference_absente_fin
  // (2 when the user held an object defined in place)
  const char* reference_absente1;
  const char* reference_absente2;
  const char* reference_absente_fin;
  // command-file section: the word that opens it, and the reading's messages
  const char* section;
  const char* debut_section;      // level > 3
  const char* fin_section;        // level > 3
  const char* lecture_objet;      // level > 5: lecture_objet << nom << lecture_objet_fin
  const char* lecture_objet_fin;
  const char* fin_objet;          // level > 5: fin_objet << nom << fin_objet_fin
  const char* fin_objet_fin;
  const char* tampon_doublon;     // message of the input buffer for a duplicate
  const char* erreur_section;     // printed when the section's reading fails
  bool laisser_ErrSortie;         // whether an error exit inside the section passes as is
  // interactive builder
  const char* question;           // whether to use the registry
  const char* choix;              // which kinds
  const char* inclusion;          // menu entry of an included file
  const char* deja_choisi_fin;    // after the notice of a kind chosen twice
  const char* exemple;            // prefix of the example names
  const char* entete;             // header of the part written into the command file
  const char* pied;               // its footer
  bool nom_fichier_non_vide;      // the included file's name is asked again while empty
};

// What does not depend on the kind of object.
class RegistreNoms
{
 public:
  explicit RegistreNoms(const TextesRegistre& textes) : textes_(textes) {}

 protected:
  // Prints the look-up message of an absent name and stops.
  [[noreturn]] void Absent(const std::string& nom) const;
  // Prints the duplicate message with the place of the reading.
  void MessageDoublon(const std::string& nom, const char* lieu) const;
  // Stops the run on a dependency cycle; graphe gives, for each registered name that is
  // built on others, those names (unregistered ones are passed over).
  void VerifCycles(const std::map<std::string, std::list<std::string>>& graphe) const;
  // The count record.
  void Ecriture_nombre(std::ostream& sort, std::size_t nombre) const;
  // Reads the count record back; a count that is unreadable, negative or beyond 10^7 stops.
  int Lecture_nombre(std::istream& ent) const;
  // Prints the announcement of the restart objects (level > 5).
  void Annonce_reprise() const;
  // A user's reference to an absent name: message and stop.
  [[noreturn]] void Reference_absente(const std::string& nom, bool interne) const;
  // Reads the section when the current record opens it: for each record, lit(nom, genre)
  // creates, reads and registers the object, returning false on a duplicate name.
  void Lecture_section(UtilLecture& entreePrinc,
                       const std::function<bool(const std::string&, const std::string&)>& lit) const;
  // Prints the end of an object's reading (level > 5).
  void Fin_objet(const std::string& nom) const;
  // The word read after the name nom in the section is no kind: prints it with the reader's
  // state and throws ErrNouvelleDonnee(-1).
  [[noreturn]] void Genre_inconnu(UtilLecture& entreePrinc, const std::string& nom, const std::string& genre) const;
  // The interactive builder: asks which of the kinds (by name) to make examples of, then
  // calls cree(choisi) (choisi[k] for the k-th kind, 1-based) and, when there is a command
  // file, writes its header, ecrit() for the objects, the included files and its footer.
  void Info_commande(UtilLecture& entreePrinc, const std::list<std::string>& noms_genres,
                     const std::function<void(const std::vector<bool>&)>& cree,
                     const std::function<void()>& ecrit) const;

  TextesRegistre textes_;
};

template <class T, class P>
class Registre : public RegistreNoms
{
 public:
  using Table = std::map<std::string, std::unique_ptr<T>>;

  Registre() : RegistreNoms(P::Textes()) {}
  Registre(const Registre&) = delete;
  Registre& operator=(const Registre&) = delete;

  // Whether an object of that name is registered.
  bool Existe(const std::string& nom) const { return objets_.count(nom) != 0; }
  // The registered object (valid for the registry's life); an absent name stops.
  T* Trouve(const std::string& nom) const;
  // Registers objet under nom and returns it; an object already there is replaced.
  T* Place(const std::string& nom, std::unique_ptr<T> objet);
  // Whether nom is taken; prints the duplicate message with lieu when it is.
  bool Doublon(const std::string& nom, const char* lieu) const;
  // Number of registered objects.
  std::size_t Nombre() const { return objets_.size(); }
  // The objects by name.
  typename Table::iterator begin() { return objets_.begin(); }
  typename Table::iterator end() { return objets_.end(); }
  typename Table::const_iterator begin() const { return objets_.begin(); }
  typename Table::const_iterator end() const { return objets_.end(); }

  // Reads the command-file section when the current record opens it.
  void Lecture(UtilLecture& entreePrinc);
  // Stops the run when registered objects depend on each other in a cycle.
  void VerifCycles() const;
  // The restart record: count, then for cas 1 each object's name, kind and data.
  void Ecriture_base_info(std::ostream& sort, int cas);
  // Reads it back; returns whether objects were read (cas 1), to be linked then.
  bool Lecture_base_info(std::istream& ent, int cas);
  // A user's reference: name and kind, the whole object for one defined in place.
  static void Ecriture_reference(std::ostream& sort, int cas, T* objet);
  // Reads a user's reference back and returns the object the user holds in place of
  // courant: one defined in place is the user's (courant is deleted when replaced), a
  // named one stays the registry's; lien(objet) links one read in place.
  T* Lecture_reference(std::istream& ent, int cas, T* courant, const std::function<void(T*)>& lien) const;
  // Registers, under the example names, one object of the k-th kind of P::Disponibles()
  // (1-based) for each k that choisi(k) accepts; names already taken are kept.
  void Exemples(const std::function<bool(int)>& choisi);
  // The interactive builder of the registry's part of a command file.
  void Info_commande(UtilLecture& entreePrinc);

 private:
  Table objets_;  // objects by name (owned)
};

template <class T, class P>
T* Registre<T, P>::Trouve(const std::string& nom) const
{
  auto il = objets_.find(nom);
  if (il == objets_.end())
    Absent(nom);
  return il->second.get();
}

template <class T, class P>
T* Registre<T, P>::Place(const std::string& nom, std::unique_ptr<T> objet)
{
  return (objets_[nom] = std::move(objet)).get();
}

template <class T, class P>
bool Registre<T, P>::Doublon(const std::string& nom, const char* lieu) const
{
  if (!Existe(nom))
    return false;
  MessageDoublon(nom, lieu);
  return true;
}

template <class T, class P>
void Registre<T, P>::Lecture(UtilLecture& entreePrinc)
{
  Lecture_section(entreePrinc, [this, &entreePrinc](const std::string& nom, const std::string& genre) {
    if (!P::GenreConnu(genre))
      Genre_inconnu(entreePrinc, nom, genre);
    std::unique_ptr<T> objet(P::Nouveau(nom, P::GenreLu(genre)));
    P::LectureDonnees(*objet, nom, entreePrinc);
    Fin_objet(nom);
    if (Doublon(nom, textes_.doublon_lecture))
      return false;
    Place(nom, std::move(objet));
    return true;
  });
}

template <class T, class P>
void Registre<T, P>::VerifCycles() const
{
  std::map<std::string, std::list<std::string>> graphe;
  for (const auto& o : objets_)
    P::Dependances(*o.second, graphe[o.first]);
  RegistreNoms::VerifCycles(graphe);
}

template <class T, class P>
void Registre<T, P>::Ecriture_base_info(std::ostream& sort, int cas)
{
  Ecriture_nombre(sort, objets_.size());
  if (cas == 1)
    for (auto& o : objets_)
    {
      sort << "\n" << o.first << " " << P::GenreDe(*o.second);
      P::Ecriture(*o.second, sort, 1);
    }
  sort << "\n";
}

template <class T, class P>
bool Registre<T, P>::Lecture_base_info(std::istream& ent, int cas)
{
  const int nombre = Lecture_nombre(ent);
  if (cas != 1)
    return false;
  Annonce_reprise();
  for (int i = 0; i < nombre; ++i)
  {
    std::string nom;
    typename P::Genre genre;
    ent >> nom >> genre;
    if (Doublon(nom, textes_.doublon_reprise))
      Sortie(1);
    P::Lecture(*Place(nom, std::unique_ptr<T>(P::Nouveau(nom, genre))), ent, 1);
  }
  return true;
}

template <class T, class P>
void Registre<T, P>::Ecriture_reference(std::ostream& sort, int cas, T* objet)
{
  sort << P::Nom(*objet) << " " << P::GenreDe(*objet) << " ";
  if (P::Nom(*objet) == "_")
    P::Ecriture(*objet, sort, cas);
}

template <class T, class P>
T* Registre<T, P>::Lecture_reference(std::istream& ent, int cas, T* courant,
                                     const std::function<void(T*)>& lien) const
{
  std::string nom;
  typename P::Genre genre;
  ent >> nom >> genre;
  const bool interne_courant = courant != nullptr && P::Nom(*courant) == "_";
  if (nom == "_")
  {
    if (interne_courant && P::GenreDe(*courant) == genre)
    {
      P::Lecture(*courant, ent, cas);
      lien(courant);
      return courant;
    }
    if (interne_courant)
      delete courant;
    std::unique_ptr<T> nouveau(P::Nouveau(nom, genre));
    P::Lecture(*nouveau, ent, cas);
    lien(nouveau.get());
    return nouveau.release();
  }
  if (courant != nullptr && !interne_courant && P::Nom(*courant) == nom)
    return courant;
  if (interne_courant)
    delete courant;
  if (!Existe(nom))
    Reference_absente(nom, interne_courant);
  // the object of the name read, also when another named one was held before
  return Trouve(nom);
}

template <class T, class P>
void Registre<T, P>::Exemples(const std::function<bool(int)>& choisi)
{
  int k = 1;
  for (const typename P::Genre& g : P::Disponibles())
  {
    if (choisi(k))
    {
      const std::string nom = textes_.exemple + std::to_string(k);
      if (!Existe(nom))
        Place(nom, std::unique_ptr<T>(P::Nouveau(nom, g)));
    }
    ++k;
  }
}

template <class T, class P>
void Registre<T, P>::Info_commande(UtilLecture& entreePrinc)
{
  std::list<std::string> noms_genres;
  for (const typename P::Genre& g : P::Disponibles())
    noms_genres.push_back(P::NomGenre(g));
  RegistreNoms::Info_commande(
      entreePrinc, noms_genres, [this](const std::vector<bool>& choisi) { Exemples([&choisi](int k) { return choisi[k]; }); },
      [this, &entreePrinc] {
        for (auto& o : objets_)
          P::InfoCommande(*o.second, entreePrinc);
      });
}

#endif
