/*
 * Turns one keyword block into a BlocDdlLim<BlocGen>: the reference is read and checked first, the
 * words of the following records are then gathered in a list, and the result is built at the end,
 * once their number is known. Words come from flot_donnee, while NouvelleDonnee moves on to the
 * next record, so a record must be used up before that call. A refusal throws before any result
 * exists.
 */
#include "blocks/LectBlocmot.h"

#include <iostream>
#include <list>
#include <memory>

#include "blocks/LectBloc.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "nodes/LesReferences.h"
#include "nodes/Reference.h"

BlocDdlLim<BlocGen> LectBlocmot::Lecture(UtilLecture& entreePrinc, LesReferences& lesRef,
                                         std::string message, Tableau<std::string>& mots_acceptables,
                                         Tableau<std::string>& mots_fin)
{
  MotCle motCle(mots_fin);
  std::unique_ptr<std::string> nom_mail;
  std::string nom_ref;
  *entreePrinc.flot_donnee >> nom_ref;
  // The mark counts only as a word of its own: "nom_mail= m1 r1" gives mesh m1 and reference r1,
  // while "nom_mail=m1" would be taken as the reference name.
  if (nom_ref == "nom_mail=")
  {
    nom_mail.reset(new std::string);
    *entreePrinc.flot_donnee >> *nom_mail;
    // An extraction that finds the record exhausted leaves its string unchanged; without this
    // clear, "nom_mail=" would stay as the reference name and the empty test below would miss it.
    nom_ref.clear();
    *entreePrinc.flot_donnee >> nom_ref;
  }
  // This exit comes before any check and does not move to another record; the mesh pointer is null
  // when no mesh was named.
  if (nom_ref.empty())
    return BlocDdlLim<BlocGen>(nom_mail.get(), BlocGen(0, 0));

  // an unknown or empty reference (or mesh) is refused with the place of its record
  const Reference* ref = lesRef.Cherche_ref(nom_ref, nom_mail.get());
  // The null test must come first, since Vide_refusee receives the dereferenced pointer.
  if (ref == nullptr || lesRef.Vide_refusee(*ref))
  {
    const bool fr = ParaGlob::Francais();
    // The mesh is tested first so that a wrong mesh name is reported as such, not as an unknown
    // reference.
    if (nom_mail && !lesRef.Existe_maillage(*nom_mail))
      std::cout << (fr ? "\n erreur, le maillage " : "\n error, the mesh ") << *nom_mail
                << (fr ? " de la ref " : " of the reference ") << nom_ref << (fr ? " n'existe pas" : " does not exist");
    else
    {
      std::cout << (fr ? "\n erreur, la ref  " : "\n error, the reference  ") << nom_ref;
      if (nom_mail) std::cout << (fr ? " du maillage " : " of the mesh ") << *nom_mail;
      if (ref == nullptr)
        std::cout << (fr ? " ne correspond a aucun element de la liste de reference lue"
                         : " matches no reference of the list read");
      else
        std::cout << (fr ? " est vide (aucun numero ne lui est attache)" : " is empty (no number is attached to it)");
    }
    std::cout << Lieu_de_lecture(entreePrinc.Nom_fichier_courant(), entreePrinc.Numero_ligne_courante()) << " \n";
    if (ParaGlob::NiveauImpression() > 3) std::cout << " LectBlocmot::Lecture( etc ..." << std::endl;
    entreePrinc.MessageBuffer(message);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  // the keywords start on the next record: a word after the reference (a second reference,
  // a nom_mail= that belongs before it) would be passed over
  std::string reste;
  if (*entreePrinc.flot_donnee >> reste)
  {
    if (ParaGlob::Francais())
      std::cout << "\n erreur en lecture de la reference " << nom_ref << " : le mot \"" << reste
                << "\" n'est pas lu (mot inconnu ou valeur en trop : une seule reference par enregistrement, "
                   "nom_mail= avant elle)";
    else
      std::cout << "\n error in reading the reference " << nom_ref << " : the word \"" << reste
                << "\" is not read (unknown word or value too many: one reference per record, nom_mail= before it)";
    std::cout << Lieu_de_lecture(entreePrinc.Nom_fichier_courant(), entreePrinc.Numero_ligne_courante()) << " \n";
    entreePrinc.MessageBuffer(message);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  entreePrinc.NouvelleDonnee();

  std::list<std::string> mots;
  bool premier = true;
  bool fin = false;
  // One turn per record. The end words are tested after each move to a new record, so the first
  // record after the reference is read as keywords without that test.
  while (!fin)
  {
    int nb_lus = 0;
    std::string mot;
    while (*entreePrinc.flot_donnee >> mot)
    {
      // Each word is checked as it is read, so the first unacceptable one stops the block.
      // Repeated keywords are kept, in reading order.
      if (!ExisteString(mots_acceptables, mot))
      {
        std::cout << "\n erreur, le mot lue " << mot << " ne correspond a aucun element acceptable \n";
        if (ParaGlob::NiveauImpression() > 0)
          std::cout << "\n liste des mots acceptables: " << mots_acceptables << std::endl;
        if (ParaGlob::NiveauImpression() > 3) std::cout << " LectBlocmot::Lecture( etc ..." << std::endl;
        entreePrinc.MessageBuffer(message);
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      mots.push_back(mot);
      ++nb_lus;
    }
    // A record without words ends the block and stays current, except the first one, which is
    // passed over.
    if (nb_lus > 0 || premier)
    {
      entreePrinc.NouvelleDonnee();
      fin = motCle.SimotCle(entreePrinc.ligne_filtree) != 0;
    }
    else
    {
      entreePrinc.FlotDebutDonnee();
      fin = true;
    }
    premier = false;
  }

  // Names are numbered from 1: the reference takes place 1 and three keywords would take places 2
  // to 4, hence the size of 4.
  BlocGen bloc(1 + static_cast<int>(mots.size()), 0);
  bloc.Change_nom(1, nom_ref);
  int i = 2;
  for (const auto& m : mots) bloc.Change_nom(i++, m);
  return BlocDdlLim<BlocGen>(nom_mail.get(), bloc);
}
