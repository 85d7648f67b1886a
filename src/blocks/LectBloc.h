#ifndef LECTBLOC_H
#define LECTBLOC_H

// Reader of a list of items T under one keyword of a section: one item per record, up to
// the record that holds a section keyword (or one of the extra end words). Each item's
// reference must exist; a reference name used for two different targets is remarked.
//
// T needs: a default value (the state before reading), copy and assignment,
// Lecture(UtilLecture&), NomRef(), NomMaillage() (null when none), operator==,
// MemeCibleMaisDataDifferents(const T&) and Affiche().

#include <functional>
#include <iostream>
#include <list>
#include <string>

#include "containers/Tableau.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "nodes/Reference.h"

// ", fichier <file> ligne <line>" (in English: file, line), the place of a record in the
// messages of the readers.
inline std::string Lieu_de_lecture(const std::string& fichier, int ligne)
{
  const bool fr = ParaGlob::Francais();
  return (fr ? ", fichier " : ", file ") + fichier + (fr ? " ligne " : " line ") + std::to_string(ligne);
}

template <class T>
class LectBloc
{
 public:
  LectBloc() = default;
  ~LectBloc() = default;

  // Does nothing unless the current record holds motCleBloc. Otherwise passes over that
  // record when avecNouvelleDonnee (else the first item is on it), reads the items and
  // appends them to tab in reading order; on return the current record is the one that
  // ended the list. An unknown reference (or mesh), or an empty one, prints its message
  // with the file and line of the item's first record, passes messageLecture to
  // MessageBuffer and throws UtilLecture::ErrNouvelleDonnee(-1); the end of the file
  // throws it with code 1. In both cases tab is left as it was. avant, when given, checks
  // each record before its item is read, verif each item read, both on the item's own
  // record (they stop the reading with their message when they refuse it).
  void Lecture(UtilLecture& entree, LesReferences& lesRef, std::string motCleBloc, std::string messageLecture,
               Tableau<T>& tab, Tableau<std::string>& motsClesSupp, bool avecNouvelleDonnee,
               const std::function<void(const T&, UtilLecture&)>& verif = nullptr,
               const std::function<void(UtilLecture&)>& avant = nullptr)
  {
    MotCle motCle(motsClesSupp);
    if (entree.ligne_filtree.find(motCleBloc) == std::string::npos)
      return;
    const int niveau = ParaGlob::NiveauImpression();
    if (niveau > 6)
      std::cout << " lecture " << motCleBloc << std::flush;
    if (avecNouvelleDonnee)
      entree.NouvelleDonnee();

    std::list<T> lus;
    while (motCle.SimotCle(entree.ligne_filtree) == 0)
    {
      if (avant)
        avant(entree);
      // the reference is named on the item's first record
      const std::string lieu = Lieu_de_lecture(entree.Nom_fichier_courant(), entree.Numero_ligne_courante());
      T item;
      item.Lecture(entree);
      Verifie_reference(item, lesRef, motCleBloc, lieu, entree, messageLecture);
      if (verif)
        verif(item, entree);
      for (const T& avant : lus)
        if (Remarque(avant, item) && niveau > 0)
        {
          std::cout << "\n ---- remarque ----- , un meme nom de reference est utilisee pour"
                    << " deux cibles differentes \n"
                    << " premiere cible : ";
          avant.Affiche();
          std::cout << " seconde cible : ";
          item.Affiche();
          if (niveau > 3)
            std::cout << " LectBloc::Lecture( etc etc ..";
          std::cout << std::endl;
        }
      lus.push_back(item);
      entree.NouvelleDonnee();
    }

    const int n = tab.Taille();
    tab.Change_taille(n + static_cast<int>(lus.size()));
    int i = n;
    for (const T& item : lus)
      tab(++i) = item;
  }

 private:
  // The reference of item must exist and hold something: else its message and the stop of
  // the reading.
  static void Verifie_reference(const T& item, const LesReferences& lesRef, const std::string& motCleBloc,
                                const std::string& lieu, UtilLecture& entree, const std::string& messageLecture)
  {
    const bool fr = ParaGlob::Francais();
    const std::string* mail = item.NomMaillage();
    const Reference* ref = lesRef.Cherche_ref(item.NomRef(), mail);
    if (ref != nullptr && !lesRef.Vide_refusee(*ref))
      return;
    if (mail != nullptr && !lesRef.Existe_maillage(*mail))
      std::cout << (fr ? "\n erreur, le maillage " : "\n error, the mesh ") << *mail
                << (fr ? " de la ref " : " of the reference ") << item.NomRef() << (fr ? " de(s) " : " of ")
                << motCleBloc << (fr ? " n'existe pas" : " does not exist") << lieu << " \n";
    else
    {
      std::cout << (fr ? "\n erreur, la ref " : "\n error, the reference ") << item.NomRef();
      if (mail != nullptr) std::cout << (fr ? " du maillage " : " of the mesh ") << *mail;
      std::cout << (fr ? " de(s) " : " of ") << motCleBloc;
      if (ref == nullptr)
        std::cout << (fr ? " ne correspond a aucun element de la liste de reference lue"
                         : " matches no reference of the list read");
      else
        std::cout << (fr ? " est vide (aucun numero ne lui est attache) : elle ne designe rien sur quoi agir"
                         : " is empty (no number is attached to it): it names nothing to act on");
      std::cout << lieu << " \n";
    }
    item.Affiche();
    std::cout << std::endl;
    entree.MessageBuffer(messageLecture);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }

  // Same reference name, different data for the same target, and not two different
  // meshes named.
  static bool Remarque(const T& avant, const T& item)
  {
    if (avant.NomRef() != item.NomRef() || avant == item || !avant.MemeCibleMaisDataDifferents(item))
      return false;
    const std::string* m1 = avant.NomMaillage();
    const std::string* m2 = item.NomMaillage();
    return !(m1 != nullptr && m2 != nullptr && *m1 != *m2);
  }
};

#endif
