#include "output/GestionVisuMinimal.h"

#include <iostream>
#include <sstream>

#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"

GestionVisuMinimal::GestionVisuMinimal(const std::string& format, const std::string& debut,
                                       const std::string& fin, UtilLecture* ent, bool annonce)
    : nom_format(format), mot_debut(debut), mot_fin(fin), entreePrinc(ent), annonce_indisponible(annonce)
{
}

void GestionVisuMinimal::List_increment_disponible(std::list<int>& list_incr)
{
  list_incre = list_incr;
}

const std::list<int>& GestionVisuMinimal::List_balaie_init()
{
  list_balaie.clear();
  if (!list_incre.empty())
  {
    list_balaie.push_back(list_incre.front());
    if (list_incre.size() > 1) list_balaie.push_back(list_incre.back());
  }
  return list_balaie;
}

const std::list<int>& GestionVisuMinimal::List_balaie_init(const std::list<int>& list_impose)
{
  list_balaie = list_impose;
  return list_balaie;
}

int GestionVisuMinimal::OrdresPossible()
{
  if (annonce_indisponible)
  {
    if (ParaGlob::Francais())
      std::cout << "\n sortie " << nom_format << " : non disponible dans cette version (not available in this build) \n";
    else
      std::cout << "\n " << nom_format << " output: not available in this build \n";
  }
  return -1;
}

void GestionVisuMinimal::Lecture_parametres_OrdreVisu(UtilLecture& entree)
{
  if (entree.ligne_filtree_CVisu.find(mot_debut) == std::string::npos) return;
  ++nb_blocs_lus;
  if (annonce_indisponible)
  {
    if (ParaGlob::Francais())
      std::cout << "\n sortie " << nom_format << " : non disponible dans cette version (not available in this build),"
                << " le bloc " << mot_debut << " est ignore \n";
    else
      std::cout << "\n " << nom_format << " output: not available in this build, the block " << mot_debut
                << " is skipped \n";
  }
  // each pass reads one record; the reader throws at the end of the file
  do
    entree.NouvelleDonneeCVisu();
  while (entree.ligne_filtree_CVisu.find(mot_fin) == std::string::npos);
  entree.NouvelleDonneeCVisu();
}
