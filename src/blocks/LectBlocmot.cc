#include "blocks/LectBlocmot.h"

#include <iostream>
#include <list>
#include <memory>

#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "nodes/LesReferences.h"

BlocDdlLim<BlocGen> LectBlocmot::Lecture(UtilLecture& entreePrinc, LesReferences& lesRef,
                                         std::string message, Tableau<std::string>& mots_acceptables,
                                         Tableau<std::string>& mots_fin)
{
  MotCle motCle(mots_fin);
  std::unique_ptr<std::string> nom_mail;
  std::string nom_ref;
  *entreePrinc.flot_donnee >> nom_ref;
  if (nom_ref == "nom_mail=")
  {
    nom_mail.reset(new std::string);
    *entreePrinc.flot_donnee >> *nom_mail;
    nom_ref.clear();
    *entreePrinc.flot_donnee >> nom_ref;
  }
  if (nom_ref.empty())
    return BlocDdlLim<BlocGen>(nom_mail.get(), BlocGen(0, 0));

  if (!lesRef.Existe(nom_ref, nom_mail.get()))
  {
    std::cout << "\n erreur, la ref  " << nom_ref;
    if (nom_mail) std::cout << " du maillage " << *nom_mail;
    std::cout << " ne correspond a aucun element"
              << " de la liste de reference lue !! \n"
              << " LectBlocmot::Lecture( etc ..." << std::endl;
    entreePrinc.MessageBuffer(message);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  // the keywords start on the next record; the rest of the reference's record is ignored
  entreePrinc.NouvelleDonnee();

  std::list<std::string> mots;
  bool premier = true;
  bool fin = false;
  while (!fin)
  {
    int nb_lus = 0;
    std::string mot;
    while (*entreePrinc.flot_donnee >> mot)
    {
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

  BlocGen bloc(1 + static_cast<int>(mots.size()), 0);
  bloc.Change_nom(1, nom_ref);
  int i = 2;
  for (const auto& m : mots) bloc.Change_nom(i++, m);
  return BlocDdlLim<BlocGen>(nom_mail.get(), bloc);
}
