// Output files of a run, named from the root of the visualisation files.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "frame/FichierSortie.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/UtilLecture_interne.h"
#include "frame/Verif_ecriture.h"

// Opens, checks and closes the output files of a run, whose names are built from racine_visu.
// Files that exist once go through OuvertureSortie and FermetureSortie, where a null flot means
// closed, so a repeated opening or closing does nothing. The Gmsh result files, one per name, are
// held in sort_resultat_Gmsh, with their names also in noms_base_fichiers_gmsh and the step
// counters of their views in pas_vues_Gmsh. Closings that cover several files go through them all
// before a failure is acted on.
void UtilLecture::OuvertureSortie(FluxSortie& f, const char* suffixe, const char* label)
{
  if (f.flot)
    return;
  const std::string nom = racine_visu + suffixe;
  std::unique_ptr<std::ofstream> flot = std::make_unique<FichierSortie>(nom);
  if (!flot->is_open())
  {
    std::cout << "\n erreur en ouverture pour l'ecriture du fichier " << nom << "\n" << label << std::endl;
    Sortie(1);
  }
  // f is filled only after a successful opening, so a refused file still counts as closed.
  f.flot = std::move(flot);
  f.nom = nom;
}

// With arret false, a failed closing is returned to the caller, which can go on to other files.
// With arret true, the failure is left to Fermeture_verifiee and the result is always true.
bool UtilLecture::FermetureSortie(FluxSortie& f, bool arret)
{
  if (!f.flot)
    return true;
  // f counts as closed from here on, even if the check is left by an exception, so a later closing
  // does not handle the same stream again. f.nom stays available for the message.
  const std::unique_ptr<std::ofstream> flot = std::move(f.flot);  // released whatever the check
  if (!arret)
    return Fermeture_reussie(*flot, f.nom);
  Fermeture_verifiee(*flot, f.nom);
  return true;
}

void UtilLecture::Ouverture_fichier_temps_cpu()
{
  OuvertureSortie(sort_temps_cpu, "_temps.cpu", " UtilLecture::Ouverture_fichier_temps_cpu() ");
}
void UtilLecture::Ouverture_fichier_principal_vrml()
{
  OuvertureSortie(sort_princ_vrml, "_princ.wrl", " UtilLecture::Ouverture_fichier_principal_vrml() ");
}
void UtilLecture::Ouverture_fichier_legende_vrml()
{
  OuvertureSortie(sort_legende_vrml, "_legende.wrl", " UtilLecture::Ouverture_fichier_legende_vrml() ");
}
void UtilLecture::Ouverture_fichier_principal_maple()
{
  OuvertureSortie(sort_princ_maple, "_princ.maple", " UtilLecture::Ouverture_fichier_principal_maple() ");
}
void UtilLecture::Ouverture_fichier_principal_geomview()
{
  OuvertureSortie(sort_princ_geomview, "_princ.oogl",
                  " UtilLecture::Ouverture_fichier_principal_geomview() ");
}
void UtilLecture::Ouverture_fichier_legende_geomview()
{
  OuvertureSortie(sort_legende_geomview, "_legende.oogl",
                  " UtilLecture::Ouverture_fichier_legende_geomview() ");
}
void UtilLecture::Ouverture_fichier_initial_Gid()
{
  OuvertureSortie(sort_initial_Gid, "_Gid.msh", " UtilLecture::Ouverture_fichier_initial_Gid() ");
}
void UtilLecture::Ouverture_fichier_resultat_Gid()
{
  OuvertureSortie(sort_resultat_Gid, "_Gid.res", " UtilLecture::Ouverture_fichier_resultat_Gid() ");
}
void UtilLecture::Ouverture_fichier_initial_Gmsh()
{
  OuvertureSortie(sort_initial_Gmsh, "_Gmsh.msh", " UtilLecture::Ouverture_fichier_initial_Gmsh() ");
}

// Must come before the Gmsh result files are opened, because opening a file does not create its
// directory. With racine_visu "essai" the directory is "essai_Gmsh"; an existing one is kept with
// its contents.
void UtilLecture::CreationRepertoireResultat()
{
  namespace fs = std::filesystem;
  const std::string nom = racine_visu + "_Gmsh";
  std::error_code ec;
  if (fs::is_directory(nom, ec))
    return;
  // one level, created directly (never through a shell), default permissions
  fs::create_directory(nom, ec);
  // Success is judged by looking at the disk again rather than by ec: a directory created
  // meanwhile by another process is accepted, while a plain file of that name is refused.
  if (!fs::is_directory(nom, ec))
  {
    std::cout << "\n erreur en creation du repertoire  " << nom << "\n"
              << " UtilLecture::CreationRepertoireResultat(.. " << std::endl;
    Sortie(1);
  }
}

void UtilLecture::Ouverture_fichier_resultat_Gmsh(const std::list<std::string>& noms)
{
  for (const std::string& q : noms)
  {
    // A name already open, or repeated in the list, keeps its stream and its single entry in
    // noms_base_fichiers_gmsh.
    if (sort_resultat_Gmsh.count(q) != 0)
      continue;
    // With racine_visu "essai" and q "depl" this gives "essai_Gmsh/essai_depl_Gmsh.pos".
    const std::string chemin = racine_visu + "_Gmsh/" + racine_visu + "_" + q + "_Gmsh.pos";
    noms_base_fichiers_gmsh.push_back(q);
    std::unique_ptr<std::ofstream> flot = std::make_unique<FichierSortie>(chemin);
    // Step counters are keyed by stream address, and a new stream may get the address of a
    // released one. Dropping what is recorded there makes its views start at 0.
    Oublie_pas_Gmsh(flot.get());
    // Asked now because flot is null once moved into the map.
    const bool ouvert = flot->is_open();
    FluxSortie& f = sort_resultat_Gmsh[q];
    f.flot = std::move(flot);
    f.nom = chemin;
    if (ParaGlob::NiveauImpression() > 7)
      std::cout << "\n ouverture du fichier " << chemin << std::endl;
    if (!ouvert)
    {
      // The entry and the name are withdrawn before the stop, so no later closing meets a file
      // that never opened. pop_back removes q because it was the last one added. f no longer
      // refers to anything after the erase, hence chemin in the message.
      sort_resultat_Gmsh.erase(q);
      noms_base_fichiers_gmsh.pop_back();
      std::cout << "\n erreur en ouverture pour l'ecriture du fichier " << chemin << "\n"
                << " UtilLecture::Ouverture_fichier_resultat_Gmsh(list <string>) " << std::endl;
      Sortie(1);
    }
  }
}

void UtilLecture::Ouverture_fichier_resultat_Gmsh(const std::string& nom)
{
  Ouverture_fichier_resultat_Gmsh(std::list<std::string>(1, nom));
}

void UtilLecture::Fermeture_fichier_temps_cpu() { FermetureSortie(sort_temps_cpu, true); }
void UtilLecture::Fermeture_fichier_principal_vrml() { FermetureSortie(sort_princ_vrml, true); }
void UtilLecture::Fermeture_fichier_legende_vrml() { FermetureSortie(sort_legende_vrml, true); }
void UtilLecture::Fermeture_fichier_principal_maple() { FermetureSortie(sort_princ_maple, true); }
void UtilLecture::Fermeture_fichier_principal_geomview() { FermetureSortie(sort_princ_geomview, true); }
void UtilLecture::Fermeture_fichier_legende_geomview() { FermetureSortie(sort_legende_geomview, true); }
void UtilLecture::Fermeture_fichier_initial_Gid() { FermetureSortie(sort_initial_Gid, true); }
void UtilLecture::Fermeture_fichier_resultat_Gid() { FermetureSortie(sort_resultat_Gid, true); }
void UtilLecture::Fermeture_fichier_initial_Gmsh() { FermetureSortie(sort_initial_Gmsh, true); }

// An unknown name is only reported and the run goes on, whereas Sort_resultat_Gmsh stops on it.
void UtilLecture::Fermeture_fichier_resultat_Gmsh(const std::string& nom)
{
  const auto it = sort_resultat_Gmsh.find(nom);
  if (it == sort_resultat_Gmsh.end())
  {
    std::cout << "\n erreur en fermeture du fichier relatif au nom " << nom
              << " ce fichier n'existe pas ??? , on continue mais ...."
              << "\n UtilLecture::Fermeture_fichier_resultat_Gmsh(string nom)";
    return;
  }
  // The counters go while the stream still exists, since its address is their key.
  Oublie_pas_Gmsh(it->second.flot.get());
  // The file leaves the map and the name list before it is closed, so a stop during the check
  // leaves no entry behind.
  FluxSortie f = std::move(it->second);
  sort_resultat_Gmsh.erase(it);
  noms_base_fichiers_gmsh.remove(nom);
  FermetureSortie(f, true);
}

void UtilLecture::Fermeture_TousLesFichiersResultats_Gmsh()
{
  // Swapping empties the member first: if a closing fails, the files are no longer registered and
  // cannot be closed a second time.
  std::map<std::string, FluxSortie> fichiers;
  fichiers.swap(sort_resultat_Gmsh);
  noms_base_fichiers_gmsh.clear();
  pas_vues_Gmsh.clear();
  // every file is closed before a failure stops the run
  bool reussi = true;
  // The call stands to the left of && so that it runs for every file; the other way round, the
  // first failure would skip the remaining closings.
  for (auto& f : fichiers)
    reussi = FermetureSortie(f.second, false) && reussi;
  if (!reussi)
    Sortie(1);
}

// Gives the current step and then advances it. A pair seen for the first time starts from 0, so
// successive calls give 0, 1, 2, separately for each stream and view.
int UtilLecture::Pas_suivant_vue_Gmsh(const std::ostream& flot, const std::string& vue)
{
  return pas_vues_Gmsh[std::make_pair(&flot, vue)]++;
}

void UtilLecture::Oublie_pas_Gmsh(const std::ostream* flot)
{
  // Erasing invalidates the iterator, so the walk resumes from the one erase returns. The stream
  // is compared by address and never read.
  for (auto it = pas_vues_Gmsh.begin(); it != pas_vues_Gmsh.end();)
    it = (it->first.first == flot) ? pas_vues_Gmsh.erase(it) : std::next(it);
}

std::ofstream* UtilLecture::Sort_resultat_Gmsh(const std::string& nom)
{
  const auto it = sort_resultat_Gmsh.find(nom);
  if (it == sort_resultat_Gmsh.end())
  {
    std::cout << "\n erreur en recuperation du fichier relatif au nom " << nom
              << " ce fichier n'existe pas ??? " << "\n UtilLecture::Sort_resultat_Gmsh(string nom)";
    Sortie(1);
  }
  // The map keeps ownership: the pointer must not be deleted, and it is no longer valid once that
  // file is closed.
  return it->second.flot.get();
}

void UtilLecture::Verif_fichiers_sortie()
{
  // a file that failed is let go at once: the closing after the stop does not report it again
  bool reussi = true;
  // The test on f->flot skips files that are not open.
  for (FluxSortie* f : {&sort_princ_vrml, &sort_legende_vrml, &sort_princ_maple, &sort_princ_geomview,
                        &sort_legende_geomview, &sort_initial_Gid, &sort_resultat_Gid, &sort_initial_Gmsh})
    if (f->flot && !Vidage_reussi(*f->flot, f->nom))
    {
      f->flot.reset();
      reussi = false;
    }
  for (auto it = sort_resultat_Gmsh.begin(); it != sort_resultat_Gmsh.end();)
    if (it->second.flot && !Vidage_reussi(*it->second.flot, it->second.nom))
    {
      // The name is removed first because it->first belongs to the entry that the next line
      // destroys.
      noms_base_fichiers_gmsh.remove(it->first);
      it = sort_resultat_Gmsh.erase(it);
      reussi = false;
    }
    else
      ++it;
  if (!reussi)
    Sortie(1);
}

// Closes everything without calling Sortie itself and returns false if a checked closing failed.
// As above, each call precedes && so that one failure does not prevent the other closings.
bool UtilLecture::Fermeture_fichiers_sans_arret()
{
  bool reussi = FermetureCommande(sort_point_info, ".info", false);
  reussi = FermetureCommande(sort_schema_xml, ".xsd", false) && reussi;
  // This copy is released without a check, so it has no effect on the result.
  sort_copie.reset();
  reussi = FermetureBaseInfo(false) && reussi;
  for (FluxSortie* f : {&sort_princ_vrml, &sort_legende_vrml, &sort_princ_maple, &sort_princ_geomview,
                        &sort_legende_geomview, &sort_initial_Gid, &sort_resultat_Gid, &sort_initial_Gmsh})
    reussi = FermetureSortie(*f, false) && reussi;
  for (auto& f : sort_resultat_Gmsh)
    reussi = FermetureSortie(f.second, false) && reussi;
  // The streams were already released in the loop; this drops the entries left with a null flot.
  sort_resultat_Gmsh.clear();
  noms_base_fichiers_gmsh.clear();
  reussi = FermetureSortie(sort_temps_cpu, false) && reussi;
  ent_CVisu.reset();
  if (sort_CVisu)
  {
    // sort_CVisu is a bare stream without a stored name, so the name is rebuilt for the check. The
    // local owner destroys the stream at the end of the block.
    const std::unique_ptr<std::ofstream> f = std::move(sort_CVisu);
    reussi = Fermeture_reussie(*f, racine_visu + ".CVisu") && reussi;
  }
  return reussi;
}
