// Visualisation command file <racine_visu>.CVisu.

#include <fstream>
#include <iostream>
#include <sstream>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/UtilLecture_interne.h"
#include "frame/Util_chaines.h"
#include "frame/Verif_ecriture.h"

void UtilLecture::Ouverture_CommandeVisu(const std::string& mode)
{
  const std::string nom = racine_visu + ".CVisu";
  if (mode == "lecture")
  {
    if (sort_CVisu)
      Fermeture_CommandeVisu();
    const char* entete = "\n erreur en ouverture pour la lecture du fichier ";
    if (ent_CVisu)
    {
      if (ent_CVisu->good())
        return;
      // a stream at its end or failed is reopened
      Fermeture_CommandeVisu();
      entete = "\n erreur2 en ouverture pour la lecture du fichier ";
    }
    // read-only: a replay never needs to write
    ent_CVisu = std::make_unique<std::ifstream>(nom.c_str(), std::ios::in);
    nb_lignes_lues_CVisu = num_ligne_CVisu = 0;
    if (!ent_CVisu->is_open())
    {
      ent_CVisu.reset();
      std::cout << entete << nom << "\n" << " UtilLecture::Ouverture_CommandeVisu() " << std::endl;
      throw ErrNouvelleDonneeCVisu(0);
    }
  }
  else if (mode == "ecriture")
  {
    if (ent_CVisu)
      Fermeture_CommandeVisu();
    if (sort_CVisu)
      return;
    // truncated: no tail of an older, longer content can be read back
    sort_CVisu = std::make_unique<std::ofstream>(nom.c_str(), std::ios::out | std::ios::trunc);
    if (!sort_CVisu->is_open())
    {
      sort_CVisu.reset();
      std::cout << "\n erreur en ouverture pour l'ecriture du fichier " << nom << "\n"
                << " UtilLecture::Ouverture_CommandeVisu() " << std::endl;
      throw ErrNouvelleDonneeCVisu(10);
    }
  }
}

void UtilLecture::Fermeture_CommandeVisu()
{
  ent_CVisu.reset();
  if (sort_CVisu)
  {
    const std::unique_ptr<std::ofstream> f = std::move(sort_CVisu);  // released whatever the check
    Fermeture_verifiee(*f, racine_visu + ".CVisu");
  }
}

void UtilLecture::Changement_NomCVisu(const std::string& nom)
{
  Fermeture_CommandeVisu();
  if (!nom.empty())
  {
    racine_visu = nom;
    return;
  }
  std::cout << "\n entrez le nouveau nom:  ";
  std::string lu = lect_chaine();
  std::cout << " nom_lue: " << lu;
  const std::size_t p = lu.find(".CVisu");
  if (p != std::string::npos)
    lu.erase(p);
  // an empty answer (or the end of input) keeps the current root
  if (!lu.empty())
    racine_visu = lu;
}

std::ifstream* UtilLecture::Ent_CommandeVisu()
{
  if (!ent_CVisu)
    Ouverture_CommandeVisu("lecture");
  return ent_CVisu.get();
}

std::ofstream* UtilLecture::Sort_CommandeVisu()
{
  if (!sort_CVisu)
    Ouverture_CommandeVisu("ecriture");
  return sort_CVisu.get();
}

void UtilLecture::Nouvel_enregCvisu()
{
  if (!ent_CVisu)
    throw ErrNouvelEnregCVisu(-1);
  const std::size_t max = static_cast<std::size_t>(taille_ligne - 1);
  while (true)
  {
    const utillecture::EtatLigne etat = utillecture::LireLigneBornee(*ent_CVisu, ligne_non_filtree_CVisu, max);
    // a last line without its line end is read as any other; the end comes at the next call
    if (etat != utillecture::LIGNE_OK)
    {
      // the end of the file is at its last line, a line that cannot be read at its own
      num_ligne_CVisu = nb_lignes_lues_CVisu + (ent_CVisu->eof() ? 0 : 1);
      throw ErrNouvelEnregCVisu(ent_CVisu->eof() ? 1 : -1);
    }
    ++nb_lignes_lues_CVisu;
    std::string texte = ligne_non_filtree_CVisu.substr(0, ligne_non_filtree_CVisu.find('#'));
    // blanks are spaces or tabs: a line of blanks is skipped as an empty one
    const std::size_t debut = texte.find_first_not_of(" \t");
    if (debut == std::string::npos)
      continue;
    texte.erase(texte.find_last_not_of(" \t") + 1);
    ligne_filtree_CVisu = texte.substr(debut);
    num_ligne_CVisu = nb_lignes_lues_CVisu;
    return;
  }
}

void UtilLecture::NouvelleDonneeCVisu()
{
  try
  {
    Nouvel_enregCvisu();
  }
  catch (ErrNouvelEnregCVisu& e)
  {
    throw ErrNouvelleDonneeCVisu(e.code == 1 ? 1 : -1);
  }
  flot_donnee_CVisu = std::make_unique<std::istringstream>(ligne_filtree_CVisu);
}

bool UtilLecture::PositionEtExisteCVisu(const std::string& motcle)
{
  try
  {
    Ouverture_CommandeVisu("lecture");
    ent_CVisu->clear();
    ent_CVisu->seekg(0);
    nb_lignes_lues_CVisu = num_ligne_CVisu = 0;
    // the record held before the call is not looked at: the search always starts at the
    // file's first record, so the input stands just after the record found
    while (true)
    {
      NouvelleDonneeCVisu();
      if (ligne_filtree_CVisu.find(motcle) != std::string::npos)
        return true;
    }
  }
  catch (ErrNouvelleDonneeCVisu& e)
  {
    if (e.code != 1)
    {
      std::cout << "\n **** ERREUR en lecture du fichier de  commande de visualisation "
                << "\n on continue quand meme, mais il y aura peut-etre un probleme de coherence pour la suite";
      if (ParaGlob::NiveauImpression() > 3)
        std::cout << "\n UtilLecture::PositionEtExisteCVisu(..";
    }
    return false;
  }
  catch (...)
  {
    RelanceSiSortie();
    std::cout << "\n **** ERREUR inconnuee en lecture du fichier de  commande de visualisation "
              << "\n on continue quand meme, mais il y aura peut-etre un probleme de coherence pour la suite";
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n 2 UtilLecture::PositionEtExisteCVisu(..";
    return false;
  }
}

void UtilLecture::Erreur_ordre_CVisu(const std::string& ordre)
{
  if (erreur_CVisu)
    return;
  erreur_CVisu = true;
  ligne_erreur_CVisu = num_ligne_CVisu;
  ordre_erreur_CVisu = ordre;
}

void UtilLecture::Efface_erreur_CVisu()
{
  erreur_CVisu = false;
  ligne_erreur_CVisu = 0;
  ordre_erreur_CVisu.clear();
}
