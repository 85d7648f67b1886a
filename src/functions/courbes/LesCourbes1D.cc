#include "functions/courbes/LesCourbes1D.h"

#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <memory>
#include <set>
#include <vector>

#include "enums/EnumCourbe1D.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "functions/courbes/Courbe1D.h"

LesCourbes1D::LesCourbes1D() = default;

LesCourbes1D::~LesCourbes1D()
{
  for (auto& c : lesCourbes)
    delete c.second;
}

void LesCourbes1D::Lecture(UtilLecture& entreePrinc)
{
  if (entreePrinc.ligne_filtree.find("les_courbes_1D") != std::string::npos)
  {
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << " debut de la lecture de courbes " << std::endl;
    MotCle motCle(tab_Zero_string());
    try
    {
      entreePrinc.NouvelleDonnee();
      while (!motCle.SimotCle(entreePrinc.ligne_filtree))
      {
        std::string nom, type;
        *(entreePrinc.flot_donnee) >> nom >> type;
        if (ParaGlob::NiveauImpression() > 5)
          std::cout << " lecture de la courbe " << nom;
        std::unique_ptr<Courbe1D> courbe(Courbe1D::New_Courbe1D(nom, Id_Nom_Courbe1D(type)));
        courbe->LectDonnParticulieres_courbes(nom, &entreePrinc);
        if (ParaGlob::NiveauImpression() > 5)
          std::cout << " fin de la lecture de la courbe " << nom;
        if (lesCourbes.count(nom) != 0)
        {
          std::cout << " \n Erreur de lecture de courbes 1D, deux courbes ont le meme nom \n"
                    << " nom = " << nom << "\n"
                    << "LesCourbes1D::LectureLesCourbes1D(UtilLecture & entreePrinc)" << std::endl;
          entreePrinc.MessageBuffer("lecture des  courbes1D");
          throw UtilLecture::ErrNouvelleDonnee(-1);
        }
        lesCourbes[nom] = courbe.release();
        entreePrinc.NouvelleDonnee();
      }
    }
    catch (...)
    {
      // an error exit raised inside a curve reader keeps stopping the run
      RelanceSiSortie();
      std::cout << "\n ** erreur en lecture d'une courbes 1D ";
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << " fin de la lecture de courbes " << std::endl;
  }
  LienEntreCourbes();
}

bool LesCourbes1D::Existe(const std::string& nom) const { return lesCourbes.count(nom) != 0; }

Courbe1D* LesCourbes1D::Trouve(const std::string& nom) const
{
  auto il = lesCourbes.find(nom);
  if (il == lesCourbes.end())
  {
    std::cout << " \n pb la courbe1D de nom " << nom << " n'existe pas !! " << std::endl;
    Sortie(1);
  }
  return il->second;
}

void LesCourbes1D::VerifCycles() const
{
  // depth-first search over the names still to be linked: 1 on the path, 2 done
  std::map<std::string, int> etat;
  std::vector<std::string> chemin;
  std::function<void(const std::string&)> visite = [&](const std::string& nom) {
    auto il = lesCourbes.find(nom);
    if (il == lesCourbes.end() || !il->second->DependAutreCourbes())
      return;
    etat[nom] = 1;
    chemin.push_back(nom);
    std::list<std::string> noms;
    il->second->ListDependanceCourbes(noms);
    for (const std::string& n : noms)
    {
      const int e = etat.count(n) ? etat[n] : 0;
      if (e == 1)
      {
        std::cout << "\n *** erreur, les courbes suivantes dependent les unes des autres en boucle : ";
        bool dans_cycle = false;
        for (const std::string& c : chemin)
        {
          if (c == n)
            dans_cycle = true;
          if (dans_cycle)
            std::cout << c << " -> ";
        }
        std::cout << n << "\n LesCourbes1D::Lien_entre_courbes(...) " << std::endl;
        Sortie(1);
      }
      if (e == 0)
        visite(n);
    }
    chemin.pop_back();
    etat[nom] = 2;
  };
  for (const auto& c : lesCourbes)
    if (!etat.count(c.first))
      visite(c.first);
}

void LesCourbes1D::Lien_courbe(Courbe1D* courbe) const
{
  if (courbe == nullptr || !courbe->DependAutreCourbes())
    return;
  std::list<std::string> noms;
  courbe->ListDependanceCourbes(noms);
  if (noms.empty())
    return;
  std::list<Courbe1D*> pointeurs;
  for (const std::string& n : noms)
    pointeurs.push_back(Trouve(n));
  courbe->Lien_entre_courbe(pointeurs);
}

void LesCourbes1D::LienEntreCourbes()
{
  VerifCycles();
  for (auto& c : lesCourbes)
    Lien_courbe(c.second);
}

bool LesCourbes1D::Complet()
{
  bool ok = true;
  for (auto& c : lesCourbes)
    if (!c.second->Complet_courbe())
    {
      std::cout << "\n erreur!!! la courbe n'est pas complete";
      c.second->Affiche();
      ok = false;
    }
  return ok;
}

void LesCourbes1D::Affiche() const
{
  std::cout << " \n ------- affichage des listes de courbes ------- \n ";
  for (const auto& c : lesCourbes)
  {
    std::cout << "\n";
    c.second->Affiche();
  }
  std::cout << std::endl;
}

void LesCourbes1D::Ecriture_base_info(std::ostream& sort, int cas)
{
  sort << "\n \n****les_courbes1D_:_nombre= " << lesCourbes.size();
  if (cas == 1)
    for (auto& c : lesCourbes)
    {
      sort << "\n" << c.first << " " << c.second->Type_courbe();
      c.second->Ecriture_base_info(sort, 1);
    }
  sort << "\n";
}

void LesCourbes1D::Lecture_base_info(std::istream& ent, int cas)
{
  std::string mot;
  ent >> mot;
  if (mot == "buf0_LesCourbes1D")
  {
    std::string ligne;
    for (int i = 0; i < 3; ++i)
      std::getline(ent, ligne);
    ent >> mot;
  }
  int nombre = -1;
  ent >> nombre;
  if (!ent || nombre < 0 || nombre > 10000000)
  {
    std::cout << "\n erreur en lecture du nombre de courbes: " << nombre << "\n LesCourbes1D::Lecture_base_info(..."
              << std::endl;
    Sortie(1);
  }
  if (cas != 1)
    return;
  if (ParaGlob::NiveauImpression() > 5)
    std::cout << " == lecture des courbes \n";
  for (int i = 0; i < nombre; ++i)
  {
    std::string nom;
    EnumCourbe1D type;
    ent >> nom >> type;
    if (lesCourbes.count(nom) != 0)
    {
      std::cout << " \n Erreur de lecture de courbes 1D, deux courbes ont le meme nom \n"
                << " nom = " << nom << "\n"
                << "LesCourbes1D::Lecture_base_info(..." << std::endl;
      Sortie(1);
    }
    Courbe1D* courbe = Courbe1D::New_Courbe1D(nom, type);
    lesCourbes[nom] = courbe;
    courbe->Lecture_base_info(ent, 1);
  }
  LienEntreCourbes();
}

void LesCourbes1D::Ecriture_pour_base_info(std::ostream& sort, int cas, Courbe1D* courbe)
{
  sort << courbe->NomCourbe() << " " << courbe->Type_courbe() << " ";
  if (courbe->NomCourbe() == "_")
    courbe->Ecriture_base_info(sort, cas);
}

Courbe1D* LesCourbes1D::Lecture_pour_base_info(std::istream& ent, int cas, Courbe1D* courbe)
{
  std::string nom;
  EnumCourbe1D type;
  ent >> nom >> type;
  const bool interne_courant = courbe != nullptr && courbe->NomCourbe() == "_";
  if (nom == "_")
  {
    if (interne_courant && courbe->Type_courbe() == type)
    {
      courbe->Lecture_base_info(ent, cas);
      Lien_courbe(courbe);
      return courbe;
    }
    if (interne_courant)
      delete courbe;
    Courbe1D* nouvelle = Courbe1D::New_Courbe1D(nom, type);
    nouvelle->Lecture_base_info(ent, cas);
    Lien_courbe(nouvelle);
    return nouvelle;
  }
  if (courbe != nullptr && !interne_courant && courbe->NomCourbe() == nom)
    return courbe;
  if (interne_courant)
    delete courbe;
  if (!Existe(nom))
  {
    std::cout << (interne_courant ? "\n erreur 2 en lecture de la courbe  de nom " : "\n erreur 1 en lecture de la courbe  de nom ")
              << nom << " elle n'existe pas dans la liste des courbes avec reference"
              << "\n LesCourbes1D::Lecture_pour_base_info(...";
    Sortie(1);
  }
  // the curve of the name read, also when another named curve was held before
  return Trouve(nom);
}

void LesCourbes1D::Info_commande_lesCourbes1D(UtilLecture& entreePrinc)
{
  std::cout << "\n voulez-vous utiliser des courbes 1D ? (rep o ou n (defaut)) ";
  std::string rep = lect_return_defaut(false, "n");
  if (rep != "o")
    return;
  std::cout << "\n Donner le type de courbe que vous souhaitez utiliser: ?  "
            << "\n (NB: l'utilitaire va definir un exemple de courbe qu'il faudra ensuite adapter !)   ";
  const std::list<EnumCourbe1D> liste = Courbe1D::Liste_courbe_disponible();
  const int n = static_cast<int>(liste.size());
  std::vector<bool> choisi(n + 1, false);
  std::list<std::string> fichiers;
  for (;;)
  {
    std::cout << "\n (0 ou f) fin \n";
    int k = 1;
    for (EnumCourbe1D t : liste)
      std::cout << "\n" << " (" << k++ << ") " << Nom_Courbe1D(t) << "   ";
    std::cout << "\n (" << n + 1 << ")   inclusion d'un fichier de def de courbe " << "\n un numero ? ";
    rep = lect_return_defaut(false, "f");
    if (rep == "fin_prog")
      Sortie(1);
    const int num = (rep == "f" || rep == "F") ? 0 : ChangeEntier(rep);
    if (num == 0)
      break;
    if (num == n + 1)
    {
      std::cout << "\n nom du fichier ? ";
      const std::string nomf = lect_chaine();
      std::cout << " nom lu: " << nomf << "\n";
      fichiers.push_back(nomf);
    }
    else if (num >= 1 && num <= n)
    {
      if (choisi[num])
        std::cout << "\n type d'element deja choisit, recommencer";
      choisi[num] = true;
    }
    else
      std::cout << "\n Erreur on attendait un entier entre 0 et " << n + 1 << " !!, "
                << "\n redonnez une bonne valeur" << "\n ou taper fin_prog pour arreter le programme";
  }
  int k = 1;
  for (EnumCourbe1D t : liste)
  {
    if (choisi[k])
    {
      const std::string nom = "exemple_courbe" + ChangeEntierSTring(k);
      if (!Existe(nom))
        lesCourbes[nom] = Courbe1D::New_Courbe1D(nom, t);
    }
    ++k;
  }
  std::ostream* s = entreePrinc.Commande_pointInfo();
  if (s == nullptr)
    return;
  *s << "\n#-------------------------------------" << "\n# definition facultative de courbe 1D|"
     << "\n#-------------------------------------" << "\n \n            les_courbes_1D #------------" << std::endl;
  for (auto& c : lesCourbes)
    c.second->Info_commande_Courbes1D(entreePrinc);
  for (const std::string& f : fichiers)
    *s << "\n < " << f;
  *s << "\n#------------- fin def des courbes 1D ------------------------" << std::endl;
  s->flush();
}

void LesCourbes1D::SchemaXML_lesCourbes1D(std::ostream& sort, Enum_IO_XML enu)
{
  if (enu == XML_TYPE_GLOBAUX)
  {
    int k = 1;
    for (EnumCourbe1D t : Courbe1D::Liste_courbe_disponible())
    {
      const std::string nom = "exemple_courbe" + ChangeEntierSTring(k++);
      if (!Existe(nom))
        lesCourbes[nom] = Courbe1D::New_Courbe1D(nom, t);
    }
  }
  for (auto& c : lesCourbes)
    c.second->SchemaXML_Courbes1D(sort, enu);
}
