/*
 * Does the part of a named registry's work that needs no object type: messages, the count record,
 * the section loop, the cycle search and the interactive menu. The template in the header supplies
 * the typed steps as callbacks, so control goes from a typed method into a loop here and back out
 * through lit, cree or ecrit. The only state is textes_, which these const methods read; the
 * objects stay in the derived class. Failures leave either by stopping the run or, for the
 * command-file section, by throwing ErrNouvelleDonnee(-1).
 */
#include "containers/Registre.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"

void RegistreNoms::Absent(const std::string& nom) const
{
  KV_ARRET(textes_.absent << nom << textes_.absent_fin << std::endl);
}

void RegistreNoms::MessageDoublon(const std::string& nom, const char* lieu) const
{
  std::cout << textes_.doublon << " nom = " << nom << "\n" << lieu << std::endl;
}

// chemin and suivants grow and shrink together: entry k of suivants holds the dependencies of
// chemin[k] still to be visited. With a built on b and b on a, the path is a, b when a comes up
// again, and the message shows a -> b -> a.
void RegistreNoms::VerifCycles(const std::map<std::string, std::list<std::string>>& graphe) const
{
  // iterative depth-first search (no recursion depth limit): a name met again while it is
  // still on the path closes a cycle
  enum Etat { SUR_LE_CHEMIN = 1, FAIT = 2 };
  std::map<std::string, int> etat;
  std::vector<std::string> chemin;  // names on the path, from the root
  std::vector<std::pair<std::list<std::string>::const_iterator, std::list<std::string>::const_iterator>> suivants;
  for (const auto& racine : graphe)
  {
    // The path is empty between two roots, so a root that already has a mark is FAIT and needs no
    // second search.
    if (etat.count(racine.first))
      continue;
    chemin.assign(1, racine.first);
    suivants.assign(1, {racine.second.begin(), racine.second.end()});
    etat[racine.first] = SUR_LE_CHEMIN;
    while (!chemin.empty())
    {
      auto& s = suivants.back();
      if (s.first == s.second)
      {
        etat[chemin.back()] = FAIT;
        chemin.pop_back();
        suivants.pop_back();
        continue;
      }
      // The iterator advances before any descent, so the search resumes at the next dependency
      // afterwards. n refers to a string held by graphe and stays valid when the push_back below
      // reallocates suivants; s does not, and is not used after it.
      const std::string& n = *s.first++;
      auto il = graphe.find(n);
      if (il == graphe.end())
        continue;
      auto e = etat.find(n);
      // A finished name reached by a second route is no cycle: with a built on b and c, and both
      // on d, d is expanded once.
      if (e != etat.end() && e->second == FAIT)
        continue;
      if (e != etat.end())
      {
        std::string boucle;
        // Starting at n leaves out the names that only lead into the cycle: the path x, a, b with
        // n = a gives a -> b -> a.
        for (auto c = std::find(chemin.begin(), chemin.end(), n); c != chemin.end(); ++c)
          boucle += *c + " -> ";
        KV_ARRET(textes_.cycle << boucle << n << textes_.cycle_fin << std::endl);
      }
      etat[n] = SUR_LE_CHEMIN;
      chemin.push_back(n);
      suivants.push_back({il->second.begin(), il->second.end()});
    }
  }
}

// Nothing is written between label and count, so the blank that separates them on reading has to
// come from the label text.
void RegistreNoms::Ecriture_nombre(std::ostream& sort, std::size_t nombre) const
{
  sort << "\n \n" << textes_.etiquette << nombre;
}

// The first word is either the buffer word or already the label; the label is read past without
// being compared.
int RegistreNoms::Lecture_nombre(std::istream& ent) const
{
  std::string mot;
  ent >> mot;
  if (mot == textes_.tampon)
  {
    std::string ligne;
    // The first getline only finishes the line of the buffer word; the other two drop whole lines.
    for (int i = 0; i < 3; ++i)
      std::getline(ent, ligne);
    ent >> mot;
  }
  int nombre = -1;
  ent >> nombre;
  // The stream test is needed besides the range: a word that is not a number leaves 0 in nombre,
  // and 0 is a valid count.
  KV_VERIF(ent && nombre >= 0 && nombre <= 10000000,
           textes_.nombre_faux << nombre << textes_.nombre_faux_fin << std::endl);
  return nombre;
}

void RegistreNoms::Annonce_reprise() const
{
  if (ParaGlob::NiveauImpression() > 5)
    std::cout << textes_.annonce_reprise;
}

void RegistreNoms::Reference_absente(const std::string& nom, bool interne) const
{
  KV_ARRET((interne ? textes_.reference_absente2 : textes_.reference_absente1) << nom
           << textes_.reference_absente_fin);
}

void RegistreNoms::Fin_objet(const std::string& nom) const
{
  if (ParaGlob::NiveauImpression() > 5)
    std::cout << textes_.fin_objet << nom << textes_.fin_objet_fin << std::flush;
}

void RegistreNoms::Lecture_section(UtilLecture& entreePrinc,
                                   const std::function<bool(const std::string&, const std::string&)>& lit) const
{
  if (entreePrinc.ligne_filtree.find(textes_.section) == std::string::npos)
    return;
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << textes_.debut_section << std::endl;
  MotCle motCle(tab_Zero_string());
  try
  {
    entreePrinc.NouvelleDonnee();
    // The record that ends the loop is not consumed: it stays in ligne_filtree for the caller.
    while (!motCle.SimotCle(entreePrinc.ligne_filtree))
    {
      std::string nom, genre;
      *(entreePrinc.flot_donnee) >> nom >> genre;
      if (ParaGlob::NiveauImpression() > 5)
        std::cout << textes_.lecture_objet << nom << textes_.lecture_objet_fin << std::flush;
      if (!lit(nom, genre))
      {
        entreePrinc.MessageBuffer(textes_.tampon_doublon);
        // Caught just below, like whatever lit throws, so erreur_section is printed after the
        // specific message.
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      entreePrinc.NouvelleDonnee();
    }
  }
  catch (...)
  {
    // Has to come first: an error exit may pass as is, depending on the flag, before other
    // exceptions are replaced by ErrNouvelleDonnee(-1).
    RelanceSiSortie(textes_.laisser_ErrSortie);
    std::cout << textes_.erreur_section;
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << textes_.fin_section << std::endl;
}

void RegistreNoms::Genre_inconnu(UtilLecture& entreePrinc, const std::string& nom, const std::string& genre) const
{
  if (ParaGlob::Francais())
    std::cout << "\n erreur en lecture de la section " << textes_.section << " : le type \"" << genre
              << "\" lu apres le nom \"" << nom << "\" n'est pas un type connu ";
  else
    std::cout << "\n error in reading the section " << textes_.section << ": the kind \"" << genre
              << "\" read after the name \"" << nom << "\" is not a known kind ";
  entreePrinc.MessageBuffer(textes_.tampon_doublon);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

void RegistreNoms::Info_commande(UtilLecture& entreePrinc, const std::list<std::string>& noms_genres,
                                 const std::function<void(const std::vector<bool>&)>& cree,
                                 const std::function<void()>& ecrit) const
{
  std::cout << textes_.question;
  std::string rep = lect_return_defaut(false, "n");
  if (rep != "o")
    return;
  std::cout << textes_.choix;
  const int n = static_cast<int>(noms_genres.size());
  // Slot 0 stays unused so that menu numbers index directly: with 3 kinds, 1 to 3 are the kinds, 4
  // is an included file and 0 ends.
  std::vector<bool> choisi(n + 1, false);
  std::list<std::string> fichiers;
  for (;;)
  {
    std::cout << "\n (0 ou f) fin \n";
    int k = 1;
    for (const std::string& g : noms_genres)
      std::cout << "\n" << " (" << k++ << ") " << g << "   ";
    std::cout << "\n (" << n + 1 << ")   " << textes_.inclusion << "\n un numero ? ";
    rep = lect_return_defaut(false, "f");
    if (rep == "fin_prog")
      Sortie(1);
    const int num = (rep == "f" || rep == "F") ? 0 : ChangeEntier(rep);
    if (num == 0)
      break;
    if (num == n + 1)
    {
      std::cout << "\n nom du fichier ? ";
      std::string nomf;
      if (textes_.nom_fichier_non_vide)
      {
        // Testing std::cin ends the loop at end of input, where asking again would never give a
        // name.
        while (nomf.empty() && std::cin)
          nomf = lect_chaine();
        if (nomf.empty())
          break;  // end of input
      }
      else
        nomf = lect_chaine();
      std::cout << " nom lu: " << nomf << "\n";
      fichiers.push_back(nomf);
    }
    else if (num >= 1 && num <= n)
    {
      if (choisi[num])
        std::cout << "\n type d'element deja choisit, recommencer" << textes_.deja_choisi_fin << std::flush;
      choisi[num] = true;
    }
    else
      std::cout << "\n Erreur on attendait un entier entre 0 et " << n + 1 << " !!, "
                << "\n redonnez une bonne valeur" << "\n ou taper fin_prog pour arreter le programme";
  }
  // Runs before the stream is asked for, so the chosen examples are created even when there is no
  // command file to write.
  cree(choisi);
  std::ostream* s = entreePrinc.Commande_pointInfo();
  if (s == nullptr)
    return;
  *s << textes_.entete << std::endl;
  ecrit();
  for (const std::string& f : fichiers)
    *s << "\n < " << f;
  *s << textes_.pied << std::endl;
  s->flush();
}
