#include "functions/fonctions_nD/LesFonctions_nD.h"

#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "enums/EnumFonction_nD.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"

namespace {

// The section-keyword recogniser of the registry: built-in keywords only.
MotCle& MotCleFonctions()
{
  static MotCle motCle(tab_Zero_string());
  return motCle;
}

// Marks of members already linked or owned: never names to look up.
bool EstUnMarqueur(const std::string& nom) { return nom == "e_externe_e" || nom == "i_interne_i"; }

}  // namespace

LesFonctions_nD::LesFonctions_nD(const LesCourbes1D* lesCourbes1D) : liste_de_fonctions(), pt_lesCourbes1D(lesCourbes1D)
{
}

LesFonctions_nD::~LesFonctions_nD()
{
  for (auto& f : liste_de_fonctions)
    delete f.second;
}

void LesFonctions_nD::Attribut_pointeur_lesCourbes1D(const LesCourbes1D* lesCourbes1D)
{
  if (pt_lesCourbes1D == nullptr)
    pt_lesCourbes1D = lesCourbes1D;
  else if (pt_lesCourbes1D != lesCourbes1D)
  {
    std::cout << "\n *** erreur d'affectation du pointeur interne sur les courbes 1D "
              << " le pointeur est deja affecte ... " << "\n LesFonctions_nD::Attribut_pointeur_lesCourbes1D( "
              << std::endl;
    Sortie(1);
  }
}

// ------------------------------------------------------------------ reading

void LesFonctions_nD::Lecture(UtilLecture& entreePrinc)
{
  if (entreePrinc.ligne_filtree.find("les_fonctions_nD") != std::string::npos)
  {
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << " debut de la lecture de fonctions " << std::endl;
    try
    {
      entreePrinc.NouvelleDonnee();
      while (!MotCleFonctions().SimotCle(entreePrinc.ligne_filtree))
      {
        std::string nom, type;
        *(entreePrinc.flot_donnee) >> nom >> type;
        if (ParaGlob::NiveauImpression() > 5)
          std::cout << " lecture de la fonction " << nom << std::endl;
        std::unique_ptr<Fonction_nD> fct(Fonction_nD::New_Fonction_nD(nom, Id_Nom_Fonction_nD(type)));
        fct->LectDonnParticulieres_Fonction_nD(nom, &entreePrinc);
        if (ParaGlob::NiveauImpression() > 5)
          std::cout << " fin de la lecture de la fonction " << nom << std::endl;
        if (liste_de_fonctions.count(nom) != 0)
        {
          std::cout << " \n Erreur de lecture de fonctions  nD, deux fonctions ont le meme nom \n"
                    << " nom = " << nom << "\n"
                    << "LesFonctions_nD::LectureLesFonctions_nD(UtilLecture & entreePrinc)" << std::endl;
          entreePrinc.MessageBuffer("lecture des  fonctions nD");
          throw UtilLecture::ErrNouvelleDonnee(-1);
        }
        liste_de_fonctions[nom] = fct.release();
        entreePrinc.NouvelleDonnee();
      }
    }
    catch (...)
    {
      // a final stop passes; any other failure, an error exit included, ends the reading
      RelanceSiSortie(false);
      std::cout << "\n ** erreur en lecture d'une fonction nD ";
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << " fin de la lecture de fonctions " << std::endl;
  }
  Liaisons();
}

bool LesFonctions_nD::Existe(const std::string& nom) const { return liste_de_fonctions.count(nom) != 0; }

Fonction_nD* LesFonctions_nD::Trouve(const std::string& nom) const
{
  auto il = liste_de_fonctions.find(nom);
  if (il == liste_de_fonctions.end())
  {
    std::cout << " \n pb la fonction nD de nom " << nom << " n'existe pas !! " << std::endl;
    Sortie(1);
  }
  return il->second;
}

// ------------------------------------------------------------------ linking

void LesFonctions_nD::VerifCycles() const
{
  // depth-first search over the registered members still to be linked: 1 on the path, 2 done
  std::map<std::string, int> etat;
  std::vector<std::string> chemin;
  std::function<void(const std::string&)> visite = [&](const std::string& nom) {
    auto il = liste_de_fonctions.find(nom);
    if (il == liste_de_fonctions.end())
      return;
    etat[nom] = 1;
    chemin.push_back(nom);
    std::list<std::string> noms;
    if (il->second->DependAutreFoncCourbes())
      il->second->ListDependanceFonctions(noms);
    for (const std::string& n : noms)
    {
      if (EstUnMarqueur(n))
        continue;
      const int e = etat.count(n) ? etat[n] : 0;
      if (e == 1)
      {
        std::cout << "\n *** erreur en lecture des fonctions nD, les fonctions suivantes dependent les unes des "
                     "autres en boucle : ";
        bool dans_cycle = false;
        for (const std::string& c : chemin)
        {
          if (c == n)
            dans_cycle = true;
          if (dans_cycle)
            std::cout << c << " -> ";
        }
        std::cout << n << "\n LesFonctions_nD::Lecture(..." << std::endl;
        Sortie(1);
      }
      if (e == 0)
        visite(n);
    }
    chemin.pop_back();
    etat[nom] = 2;
  };
  for (const auto& f : liste_de_fonctions)
    if (!etat.count(f.first))
      visite(f.first);
}

void LesFonctions_nD::Lien_fonction(Fonction_nD* f) const
{
  if (f == nullptr || !f->DependAutreFoncCourbes())
    return;
  std::list<std::string> noms_f, noms_c;
  f->ListDependanceFonctions(noms_f);
  f->ListDependanceCourbes(noms_c);
  std::list<Fonction_nD*> pt_f;
  std::list<Courbe1D*> pt_c;
  for (const std::string& n : noms_f)
    if (!EstUnMarqueur(n))
      pt_f.push_back(Trouve(n));
  for (const std::string& n : noms_c)
  {
    if (EstUnMarqueur(n))
      continue;
    if (pt_lesCourbes1D == nullptr)
    {
      std::cout << " \n pb la courbe1D de nom " << n << " n'existe pas !! " << std::endl;
      Sortie(1);
    }
    pt_c.push_back(pt_lesCourbes1D->Trouve(n));
  }
  f->Lien_entre_fonc_courbe(pt_f, pt_c);
}

void LesFonctions_nD::Passe_de_liaison()
{
  for (auto& f : liste_de_fonctions)
    Lien_fonction(f.second);
}

void LesFonctions_nD::Liaisons()
{
  VerifCycles();
  for (int passe = 1; passe < 100; ++passe)
  {
    Passe_de_liaison();
    bool complet = true;
    for (auto& f : liste_de_fonctions)
      if (!f.second->Complet_Fonction(true))
      {
        complet = false;
        break;
      }
    if (complet)
    {
      // one more pass: a function linked to a member whose own members were linked
      // later in the same pass takes the member's final arguments
      Passe_de_liaison();
      return;
    }
  }
  std::cout << "\n *** erreur en lectue des fonctions nD "
            << " on n'a pas reussi a associer les courbes dependantes les unes des autres"
            << "\n LesFonctions_nD::Lecture(..." << std::endl;
  Sortie(1);
}

bool LesFonctions_nD::Complet()
{
  bool ok = true;
  for (auto& f : liste_de_fonctions)
  {
    f.second->Mise_a_jour_variables_globales();
    if (!f.second->Complet_Fonction(true))
    {
      std::cout << "\n erreur!!! la fonction n'est pas complete";
      f.second->Affiche(0);
      ok = false;
    }
  }
  return ok;
}

void LesFonctions_nD::Affiche() const
{
  std::cout << " \n ------- affichage des listes de fonctions ------- \n " << "\n nombre= "
            << liste_de_fonctions.size();
  for (const auto& f : liste_de_fonctions)
  {
    std::cout << "\n" << f.first << " " << f.second->Type_Fonction();
    f.second->Affiche(0);
  }
  std::cout << std::endl;
}

// ------------------------------------------------------------------ restart records

void LesFonctions_nD::Ecriture_base_info(std::ostream& sort, int cas)
{
  sort.precision(ParaGlob::NbdigdoCA());
  sort << "\n \n****les_fonctions_nD_:_nombre= " << liste_de_fonctions.size();
  if (cas == 1)
    for (auto& f : liste_de_fonctions)
    {
      sort << "\n" << f.first << " " << f.second->Type_Fonction();
      f.second->Ecriture_base_info(sort, 1);
    }
  sort << "\n";
}

void LesFonctions_nD::Lecture_base_info(std::istream& ent, int cas)
{
  std::string mot;
  ent >> mot;
  if (mot == "buf0_LesFonctions_nD")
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
    std::cout << "\n erreur en lecture du nombre de fonctions: " << nombre << "\n LesFonctions_nD::Lecture_base_info(..."
              << std::endl;
    Sortie(1);
  }
  if (cas != 1)
    return;
  if (ParaGlob::NiveauImpression() > 5)
    std::cout << " == lecture des fonctions \n";
  for (int i = 0; i < nombre; ++i)
  {
    std::string nom;
    EnumFonction_nD type;
    ent >> nom >> type;
    if (liste_de_fonctions.count(nom) != 0)
    {
      std::cout << " \n Erreur de lecture de fonctions  nD, deux fonctions ont le meme nom \n"
                << " nom = " << nom << "\n"
                << "LesFonctions_nD::Lecture_base_info(..." << std::endl;
      Sortie(1);
    }
    Fonction_nD* f = Fonction_nD::New_Fonction_nD(nom, type);
    liste_de_fonctions[nom] = f;
    f->Lecture_base_info(ent, 1);
  }
  VerifCycles();
  Passe_de_liaison();
}

void LesFonctions_nD::Ecriture_pour_base_info(std::ostream& sort, int cas, Fonction_nD* f)
{
  if (f == nullptr)
  {
    std::cout << "\n *** erreur, aucune fonction a ecrire " << "\n LesFonctions_nD::Ecriture_pour_base_info(..."
              << std::endl;
    Sortie(1);
  }
  sort.precision(ParaGlob::NbdigdoCA());
  sort << f->NomFonction() << " " << f->Type_Fonction() << " ";
  if (f->NomFonction() == "_")
    f->Ecriture_base_info(sort, cas);
}

Fonction_nD* LesFonctions_nD::Lecture_pour_base_info(std::istream& ent, int cas, Fonction_nD* f)
{
  std::string nom;
  EnumFonction_nD type;
  ent >> nom >> type;
  const bool interne_courant = f != nullptr && f->NomFonction() == "_";
  if (nom == "_")
  {
    if (interne_courant && f->Type_Fonction() == type)
    {
      f->Lecture_base_info(ent, cas);
      Lien_fonction(f);
      return f;
    }
    if (interne_courant)
      delete f;
    Fonction_nD* nouvelle = Fonction_nD::New_Fonction_nD(nom, type);
    nouvelle->Lecture_base_info(ent, cas);
    Lien_fonction(nouvelle);
    return nouvelle;
  }
  if (f != nullptr && !interne_courant && f->NomFonction() == nom)
    return f;
  if (interne_courant)
    delete f;
  if (!Existe(nom))
  {
    std::cout << (interne_courant ? "\n erreur 2 en lecture de la fonction  de nom "
                                  : "\n erreur 1 en lecture de la fonction  de nom ")
              << nom << " elle n'existe pas dans la liste des fonctions avec reference"
              << "\n LesFonctions_nD::Lecture_pour_base_info(...";
    Sortie(1);
  }
  // the function of the name read, also when another named function was held before
  return Trouve(nom);
}

// ------------------------------------------------------------------ command template and schema

void LesFonctions_nD::Info_commande_lesFonctions_nD(UtilLecture& entreePrinc)
{
  std::cout << "\n voulez-vous utiliser des fonctions nD ? (rep o ou n (defaut)) ";
  std::string rep = lect_return_defaut(false, "n");
  if (rep != "o")
    return;
  std::cout << "\n Donner le type de fonction que vous souhaitez utiliser: ?  "
            << "\n (NB: l'utilitaire va definir un exemple de fonction qu'il faudra ensuite adapter !)   ";
  const std::list<EnumFonction_nD> liste = Fonction_nD::Liste_Fonction_disponible();
  const int n = static_cast<int>(liste.size());
  std::vector<bool> choisi(n + 1, false);
  std::list<std::string> fichiers;
  for (;;)
  {
    std::cout << "\n (0 ou f) fin \n";
    int k = 1;
    for (EnumFonction_nD t : liste)
      std::cout << "\n" << " (" << k++ << ") " << Nom_Fonction_nD(t) << "   ";
    std::cout << "\n (" << n + 1 << ")   inclusion d'un fichier de def de fonction " << "\n un numero ? ";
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
      while (nomf.empty() && std::cin)
        nomf = lect_chaine();
      if (nomf.empty())
        break;  // end of input
      std::cout << " nom lu: " << nomf << "\n";
      fichiers.push_back(nomf);
    }
    else if (num >= 1 && num <= n)
    {
      if (choisi[num])
        std::cout << "\n type d'element deja choisit, recommencer" << std::endl;
      choisi[num] = true;
    }
    else
      std::cout << "\n Erreur on attendait un entier entre 0 et " << n + 1 << " !!, "
                << "\n redonnez une bonne valeur" << "\n ou taper fin_prog pour arreter le programme";
  }
  int k = 1;
  for (EnumFonction_nD t : liste)
  {
    if (choisi[k])
    {
      const std::string nom = "exemple_fonction" + ChangeEntierSTring(k);
      if (!Existe(nom))
        liste_de_fonctions[nom] = Fonction_nD::New_Fonction_nD(nom, t);
    }
    ++k;
  }
  std::ostream* s = entreePrinc.Commande_pointInfo();
  if (s == nullptr)
    return;
  *s << "\n#----------------------------------------" << "\n# definition facultative de fonction  nD|"
     << "\n#----------------------------------------" << "\n \n            les_fonctions_nD #------------"
     << std::endl;
  for (auto& f : liste_de_fonctions)
    f.second->Info_commande_Fonctions_nD(entreePrinc);
  for (const std::string& f : fichiers)
    *s << "\n < " << f;
  *s << "\n#------------- fin def des fonctions  nD ------------------------" << std::endl;
  s->flush();
}

void LesFonctions_nD::SchemaXML_lesFonctions_nD(std::ostream& sort, Enum_IO_XML enu)
{
  if (enu == XML_TYPE_GLOBAUX)
  {
    int k = 1;
    for (EnumFonction_nD t : Fonction_nD::Liste_Fonction_disponible())
    {
      const std::string nom = "exemple_fonction" + ChangeEntierSTring(k++);
      if (!Existe(nom))
        liste_de_fonctions[nom] = Fonction_nD::New_Fonction_nD(nom, t);
    }
  }
  for (auto& f : liste_de_fonctions)
    f.second->SchemaXML_Fonctions_nD(sort, enu);
}
