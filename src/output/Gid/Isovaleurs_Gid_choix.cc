// Iso-value order of the GiD output: the six choices of quantities, mesh by mesh, at the
// nodes and at the integration points.
#include <algorithm>
#include <iostream>

#include "enums/EnumTypeGrandeur.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "output/Gid/Isovaleurs_Gid.h"
#include "output/gmsh/Isovaleurs_Gmsh_vues_outils.h"

namespace
{
const char* const kRedonnezGid = "\n redonnez une bonne valeur";
const char* const kFinProgGid = "\n ou taper fin_prog pour arreter le programme";

// Answer of a dialogue: an empty line, or the end of the input, gives the end word "f".
std::string ReponseGid()
{
  const std::string r = lect_return_defaut(false, "f");
  if (r == "fin_prog")
    Sortie(1);
  return r;
}
bool MotFinGid(const std::string& r) { return r == "0" || r == "f" || r == "fin"; }
// Handler of a caught failure: the stops pass on; true when the input is over.
bool RattrapeGid(const char* message)
{
  RelanceSiSortie();
  std::cout << message << kRedonnezGid << kFinProgGid;
  return !std::cin.good();
}

bool EstVecteurGid(EnumTypeGrandeur t) { return t == VECTEUR || t == COORDONNEE || t == COORDONNEEB || t == COORDONNEEH; }

template <class T>
bool ContientGid(const List_io<T>& li, const T& x)
{
  return std::find(li.begin(), li.end(), x) != li.end();
}
template <class T>
void TrieUniqueGid(List_io<T>& li)
{
  li.sort();
  li.unique();
}
const TypeQuelconque* ChercheGid(const List_io<TypeQuelconque>& li, const TypeQuelconque_enum_etendu& id)
{
  for (const TypeQuelconque& q : li)
    if (q.EnuTypeQuelconque() == id)
      return &q;
  return nullptr;
}
void AfficheNomsGid(const List_io<TypeQuelconque>& li)
{
  for (const TypeQuelconque& q : li)
    std::cout << q.EnuTypeQuelconque().NomPlein() << " ";
}

// The flag question: true for a variation ("1"), false for a value ("0"); at the end of
// the input, the value.
bool QuestionVariationGid(const std::string& question)
{
  for (;;)
  {
    try
    {
      std::cout << question << "\n reponse ?  ";
      const std::string r = lect_chaine();
      if (r == "1")
        return true;
      if (r == "0" || !std::cin.good())
        return false;
      std::cout << "\n mauvais choix, recommencez";
    }
    catch (...)
    {
      RelanceSiSortie();
      std::cout << "\n Erreur dans le choix de la variation ou non des ddl !!, " << kRedonnezGid;
      if (!std::cin.good())
        return false;
    }
  }
}
}  // namespace

void Isovaleurs_Gid::ChoixIsovaleur_noeud(const std::string& mode)
{
  const int n = tabnoeud_type_ddl.Taille();
  if (tabnoeud_type_ddl_retenu.Taille() != n)
    tabnoeud_type_ddl_retenu.Change_taille(n);
  if (choix_var_ddl.Taille() != n)
    choix_var_ddl.Change_taille(n);
  if (mode == "to" || mode == "de")
  {
    for (int m = 1; m <= n; ++m)
    {
      tabnoeud_type_ddl_retenu(m) = tabnoeud_type_ddl(m);
      choix_var_ddl(m).assign(tabnoeud_type_ddl_retenu(m).size(), true);
    }
    return;
  }
  const int dim = ParaGlob::Dimension();
  std::cout << "\n  choix d'isovaleur a visualiser ";
  for (int m = 1; m <= n; ++m)
  {
    List_io<Ddl_enum_etendu>& retenu = tabnoeud_type_ddl_retenu(m);
    List_io<bool>& var = choix_var_ddl(m);
    for (bool fin = false; !fin;)
    {
      try
      {
        std::cout << "\n listes de type de ddl a visualiser " << "\n Maillage nb: " << m
                  << " liste des types de ddl disponibles " << "\n" << tabnoeud_type_ddl(m);
        if (!retenu.empty())
          std::cout << "\n Maillage nb: " << m << " liste des types de ddl enregistres " << "\n" << retenu;
        std::cout << "\n donner le ddl a visualiser " << "\n (to) tous les ddl " << "\n ou une liste de ddl "
                  << "\n (0 ou f ou fin) fin choix ddl " << "\n reponse ?  "
                  << "\n donnez la ou les grandeurs que vous voulez visualiser (rep grandeurs?)   "
                  << "\n ou toutes les grandeurs sans les reactions            (rep : to)         "
                  << "\n ou toutes les grandeurs                               (rep : tr)         "
                  << "\n effacer la liste actuelle                             (rep : ef)         "
                  << "\n                                       (pour terminer tapez : fin (ou f)) ";
        const std::string rep = ReponseGid();
        if (MotFinGid(rep))
          fin = true;
        else if (rep == "to" || rep == "tr")
        {
          retenu.clear();
          var.clear();
          for (const Ddl_enum_etendu& d : tabnoeud_type_ddl(m))
          {
            if (rep == "to" && Ddl_reaction(d.Enum()))
              continue;
            retenu.push_back(d);
            var.push_back(QuestionVariationGid("\n valeur du ddl " + d.Nom_plein() +
                                               " ou variation entre t=0 et t (rep 1 ou 0 ) ? \n"));
          }
        }
        else if (rep == "ef")
        {
          retenu.clear();
          var.clear();
        }
        else if (ExisteEnum_ddl(rep))
        {
          const Ddl_enum_etendu d(Id_nom_ddl(rep), "-");
          if (!ContientGid(tabnoeud_type_ddl(m), d))
            std::cout << "\n ddl inexistant dans la liste proposee, recommencez";
          else
          {
            int nb = 1;
            if (EstVecteurGid(d.TypeDeGrandeur()))
            {
              const Enum_ddl premier = PremierDdlFamille(d.Enum());
              for (int j = 0; j < dim; ++j)
                retenu.push_back(Ddl_enum_etendu(static_cast<Enum_ddl>(premier + j), "-"));
              nb = dim;
            }
            else
              retenu.push_back(d);
            const bool v = QuestionVariationGid("\n valeur du ddl ou variation entre t=0 et t (rep 1 ou 0 ) ? \n");
            for (int j = 0; j < nb; ++j)
              var.push_back(v);
          }
        }
      }
      catch (...)
      {
        fin = RattrapeGid("\n Erreur dans la lecture de ddl !!, ");
      }
      if (!std::cin.good())
        fin = true;
    }
    isogmsh::TrieAvecDrapeaux(retenu, var);
  }
}

void Isovaleurs_Gid::ChoixIsovaleur_ddl_etendu_noeud(const std::string& mode)
{
  const int n = tabnoeud_type_ddlEtendu.Taille();
  if (tabnoeud_type_ddlEtendu_retenu.Taille() != n)
    tabnoeud_type_ddlEtendu_retenu.Change_taille(n);
  if (mode == "to" || mode == "de")
  {
    for (int m = 1; m <= n; ++m)
      tabnoeud_type_ddlEtendu_retenu(m) = tabnoeud_type_ddlEtendu(m);
    return;
  }
  const int dim = ParaGlob::Dimension();
  std::cout << "\n  choix d'isovaleur a visualiser ";
  for (int m = 1; m <= n; ++m)
  {
    const List_io<Ddl_enum_etendu>& dispo = tabnoeud_type_ddlEtendu(m);
    List_io<Ddl_enum_etendu>& retenu = tabnoeud_type_ddlEtendu_retenu(m);
    if (dispo.empty())
    {
      std::cout << "\n *** aucune grandeur a visualiser pour le maillage " << m << std::endl;
      continue;
    }
    for (bool fin = false; !fin;)
    {
      try
      {
        std::cout << "\n listes de type de ddl a visualiser " << "\n Maillage nb: " << m
                  << " liste des types de ddl disponibles " << "\n" << dispo;
        if (!retenu.empty())
          std::cout << "\n Maillage nb: " << m << " liste des types de ddl enregistres " << "\n" << retenu;
        std::cout << "\n donnez la ou les grandeurs que vous voulez visualiser (rep grandeurs?)   "
                  << "\n ou toutes les grandeurs                               (rep : to)         "
                  << "\n effacer la liste actuelle                             (rep : ef)         "
                  << "\n   fin                            (pour terminer tapez : fin (ou f ou 0)) "
                  << "\n reponse ?  ";
        const std::string rep = ReponseGid();
        if (MotFinGid(rep))
          fin = true;
        else if (rep == "to")
        {
          std::cout << "\n attention, si vous voulez une grandeur vectorielle ou tensorielle "
                    << "\n il faut refaire un passage en demandant cette grandeur specifiquement ";
          retenu = dispo;
        }
        else if (rep == "ef")
          retenu.clear();
        else if (Ddl_enum_etendu::VerifExistence(rep))
        {
          const Ddl_enum_etendu d(rep);
          if (!ContientGid(dispo, d))
            std::cout << "\n ddl inexistant dans la liste proposee, recommencez";
          else
          {
            bool composantes = false;
            while (d.TypeDeGrandeur() != SCALAIRE)
            {
              std::cout << "\n voulez vous uniquement la grandeur scalaire (rep 1) ou toutes les composantes de la "
                           "grandeur (rep 2) ? \n"
                        << "\n reponse ?  ";
              const std::string r = lect_chaine();
              if (r == "1" || !std::cin.good())
                break;
              if (r == "2")
              {
                composantes = true;
                break;
              }
              std::cout << "\n mauvais choix, recommencez";
            }
            if (composantes && EstVecteurGid(d.TypeDeGrandeur()))
            {
              const Enum_ddl premier = PremierDdlFamille(d.Enum());
              for (int j = 0; j < dim; ++j)
                retenu.push_back(Ddl_enum_etendu(static_cast<Enum_ddl>(premier + j), "-"));
            }
            else
              retenu.push_back(d);
          }
        }
      }
      catch (...)
      {
        fin = RattrapeGid("\n Erreur dans la lecture de ddl !!, ");
      }
      if (!std::cin.good())
        fin = true;
      TrieUniqueGid(retenu);
    }
  }
}

void Isovaleurs_Gid::ChoixIsovaleur_evoluee_noeud(const std::string& mode)
{
  const int n = tabnoeud_evoluee.Taille();
  if (tabnoeud_evoluee_retenue.Taille() != n)
    tabnoeud_evoluee_retenue.Change_taille(n);
  if (mode == "to")
  {
    for (int m = 1; m <= n; ++m)
      tabnoeud_evoluee_retenue(m) = tabnoeud_evoluee(m);
    return;
  }
  if (mode == "de")
  {
    for (int m = 1; m <= n; ++m)
      Defauts_evoluees(m, true);
    return;
  }
  std::cout << "\n  choix d'isovaleur (grandeurs evoluees) defini aux noeuds, a visualiser ";
  for (int m = 1; m <= n; ++m)
  {
    const List_io<TypeQuelconque>& dispo = tabnoeud_evoluee(m);
    List_io<TypeQuelconque>& retenu = tabnoeud_evoluee_retenue(m);
    if (dispo.empty() && list_grandeurs_globales.empty())
    {
      std::cout << "\n aucune grandeur  n'est definit, donc aucune proposition ";
      continue;
    }
    for (bool fin = false; !fin;)
    {
      try
      {
        std::cout << "\n (0 ou f ou fin) fin choix grandeurs evoluees "
                  << "\n listes de type de grandeur evoluees a visualiser ";
        if (!retenu.empty())
        {
          std::cout << "\n Maillage nb: " << m << "\n  liste des types de grandeurs enregistres:   ";
          AfficheNomsGid(retenu);
          std::cout << std::endl;
        }
        std::cout << "\n Maillage nb: " << m << " liste des types de grandeurs evoluees disponibles ";
        for (const TypeQuelconque& q : dispo)
          std::cout << "\n " << q.EnuTypeQuelconque().NomPlein();
        for (const TypeQuelconque& q : list_grandeurs_globales)
          if (!ContientGid(dispo, q))
            std::cout << "\n " << q.EnuTypeQuelconque().NomPlein();
        std::cout << "\n donner la grandeur a visualiser " << "\n (to) toutes les grandeurs "
                  << "\n (de) les grandeurs par defaut" << "\n (une liste de grandeurs evoluees) "
                  << "\n (ef)               pour effacer la liste "
                  << "\n (0 ou f ou fin)    fin choix grandeur tensorielle " << "\n reponse ?  ";
        const std::string rep = ReponseGid();
        if (MotFinGid(rep))
          fin = true;
        else if (rep == "to")
        {
          retenu = dispo;
          for (const TypeQuelconque& q : list_grandeurs_globales)
            retenu.push_back(q);
        }
        else if (rep == "ef")
          retenu.clear();
        else if (rep == "de")
          Defauts_evoluees(m, true);
        else if (TypeQuelconque_enum_etendu::VerifExistence(rep))
        {
          const TypeQuelconque_enum_etendu id = TypeQuelconque_enum_etendu::RecupTypeQuelconque_enum_etendu(rep);
          if (const TypeQuelconque* q = ChercheGid(dispo, id))
          {
            if (ChercheGid(retenu, id) == nullptr)
              retenu.push_back(*q);
          }
          else if (const TypeQuelconque* g = ChercheGid(list_grandeurs_globales, id))
          {
            if (ChercheGid(retenu, id) == nullptr)
              retenu.push_back(*g);
            std::cout << "\n ---- attention, la grandeur suivante ne sera disponible qu'au fil du calcul ----"
                      << "\n " << g->EnuTypeQuelconque().NomPlein();
          }
          else
            std::cout << "\n erreur, grandeur non disponible !, recommencez ";
        }
      }
      catch (...)
      {
        fin = RattrapeGid("\n Erreur dans la lecture evolues !!, ");
      }
      if (!std::cin.good())
        fin = true;
      TrieUniqueGid(retenu);
    }
  }
}

void Isovaleurs_Gid::ChoixIsovaleur_ddl_ptinteg(const std::string& mode)
{
  const int n = tabelement_type_ddl.Taille();
  if (tabelement_type_ddl_retenu.Taille() != n)
    tabelement_type_ddl_retenu.Change_taille(n);
  if (mode == "to")
  {
    for (int m = 1; m <= n; ++m)
      tabelement_type_ddl_retenu(m) = tabelement_type_ddl(m);
    return;
  }
  if (mode == "de")
    return;
  std::cout << "\n  choix d'isovaleur (grandeurs scalaires) aux pt d'integ a visualiser ";
  for (int m = 1; m <= n; ++m)
  {
    const List_io<Ddl_enum_etendu>& dispo = tabelement_type_ddl(m);
    List_io<Ddl_enum_etendu>& retenu = tabelement_type_ddl_retenu(m);
    if (dispo.empty())
      continue;
    for (bool fin = false; !fin;)
    {
      try
      {
        std::cout << "\n listes de type de ddl a visualiser " << "\n Maillage nb: " << m
                  << " liste des types de ddl disponibles " << "\n" << dispo;
        if (!retenu.empty())
          std::cout << "\n Maillage nb: " << m << " liste des types de ddl enregistres " << "\n" << retenu;
        std::cout << "\n donner le ddl a visulaliser " << "\n (to) tous les ddl " << "\n (une liste de ddl) "
                  << "\n (ef)               pour effacer la liste "
                  << "\n (ef1)              effacer un ddl de la liste " << "\n (0 ou f ou fin)    fin choix ddl "
                  << "\n reponse ?  ";
        const std::string rep = ReponseGid();
        if (MotFinGid(rep))
          fin = true;
        else if (rep == "to")
          retenu = dispo;
        else if (rep == "ef")
          retenu.clear();
        else if (rep == "ef1")
        {
          std::cout << "\n donnez le ddl ";
          const std::string nom = lect_chaine();
          auto it = Ddl_enum_etendu::VerifExistence(nom)
                        ? std::find(retenu.begin(), retenu.end(), Ddl_enum_etendu(nom))
                        : retenu.end();
          if (it != retenu.end())
            retenu.erase(it);
          else
            std::cout << "\n ddl inexistant dans la liste proposee, recommencez";
        }
        else if (Ddl_enum_etendu::VerifExistence(rep))
        {
          const Ddl_enum_etendu d(rep);
          if (ContientGid(dispo, d))
            retenu.push_back(d);
          else
            std::cout << "\n ddl inexistant dans la liste proposee, recommencez";
        }
      }
      catch (...)
      {
        fin = RattrapeGid("\n Erreur dans la lecture de ddl !!, ");
      }
      if (!std::cin.good())
        fin = true;
    }
    TrieUniqueGid(retenu);
  }
}

void Isovaleurs_Gid::ChoixIsovaleur_tensorielle_ptinteg(const std::string& mode)
{
  const int n = tabelement_evoluee.Taille();
  if (tabelement_evoluee_retenue.Taille() != n)
    tabelement_evoluee_retenue.Change_taille(n);
  if (mode == "to")
  {
    for (int m = 1; m <= n; ++m)
      tabelement_evoluee_retenue(m) = tabelement_evoluee(m);
    return;
  }
  if (mode == "de")
  {
    for (int m = 1; m <= n; ++m)
      Defauts_evoluees(m, false);
    return;
  }
  std::cout << "\n  choix d'isovaleur (grandeurs evoluees) aux pt d'integ a visualiser ";
  for (int m = 1; m <= n; ++m)
  {
    const List_io<TypeQuelconque>& dispo = tabelement_evoluee(m);
    List_io<TypeQuelconque>& retenu = tabelement_evoluee_retenue(m);
    if (dispo.empty())
      continue;
    for (bool fin = false; !fin;)
    {
      try
      {
        std::cout << "\n (0 ou f ou fin) fin choix grandeurs tensorielles "
                  << "\n listes de type de grandeur tensorielles a visualiser ";
        if (!retenu.empty())
        {
          std::cout << "\n Maillage nb: " << m << "\n  liste des types de grandeurs enregistres:   ";
          AfficheNomsGid(retenu);
          std::cout << std::endl;
        }
        std::cout << "\n Maillage nb: " << m << " liste des types de grandeurs tensorielles disponibles ";
        for (const TypeQuelconque& q : dispo)
          std::cout << "\n " << q.EnuTypeQuelconque().NomPlein();
        std::cout << "\n donner la grandeur a visulaliser " << "\n (to) toutes les grandeurs "
                  << "\n (de) les grandeurs par defaut" << "\n (une liste de grandeurs tensorielles) "
                  << "\n (ef)               pour effacer la liste "
                  << "\n (0 ou f ou fin)    fin choix grandeur tensorielle " << "\n reponse ?  ";
        const std::string rep = ReponseGid();
        if (MotFinGid(rep))
          fin = true;
        else if (rep == "to")
          retenu = dispo;
        else if (rep == "ef")
          retenu.clear();
        else if (rep == "de")
          Defauts_evoluees(m, false);
        else if (TypeQuelconque_enum_etendu::VerifExistence(rep))
        {
          const TypeQuelconque_enum_etendu id = TypeQuelconque_enum_etendu::RecupTypeQuelconque_enum_etendu(rep);
          if (const TypeQuelconque* q = ChercheGid(dispo, id))
          {
            if (ChercheGid(retenu, id) == nullptr)
              retenu.push_back(*q);
          }
          else
            std::cout << "\n erreur, grandeur non disponible !, recommencez ";
        }
      }
      catch (...)
      {
        fin = RattrapeGid("\n Erreur dans la lecture evolues !!, ");
      }
      if (!std::cin.good())
        fin = true;
    }
    TrieUniqueGid(retenu);
  }
}

void Isovaleurs_Gid::ChoixIsovaleur_quelc_ptinteg(const std::string& mode)
{
  const int n = tabelement_particulier.Taille();
  if (tabelement_particulier_retenu.Taille() != n)
    tabelement_particulier_retenu.Change_taille(n);
  if (mode == "to")
  {
    for (int m = 1; m <= n; ++m)
      tabelement_particulier_retenu(m) = tabelement_particulier(m);
    return;
  }
  if (mode == "de")
    return;
  std::cout << "\n  choix d'isovaleur aux pt d'integ a visualiser (de type grandeurs particulieres) ";
  for (int m = 1; m <= n; ++m)
  {
    const List_io<TypeQuelconque>& dispo = tabelement_particulier(m);
    List_io<TypeQuelconque>& retenu = tabelement_particulier_retenu(m);
    if (dispo.empty())
      continue;
    for (bool fin = false; !fin;)
    {
      try
      {
        std::cout << "\n (0 ou f ou fin) fin choix grandeurs particulieres "
                  << "\n listes de type de grandeur particuliere a visualiser ";
        if (!retenu.empty())
        {
          std::cout << "\n Maillage nb: " << m << "\n  liste des types de grandeurs enregistres:   ";
          AfficheNomsGid(retenu);
          std::cout << std::endl;
        }
        std::cout << "\n Maillage nb: " << m << " liste des types de grandeur particuliere disponibles ";
        for (const TypeQuelconque& q : dispo)
          std::cout << "\n " << q.EnuTypeQuelconque().NomPlein();
        std::cout << "\n donner la grandeur particuliere a visulaliser "
                  << "\n (to) tous les grandeurs particulieres " << "\n ou une liste de grandeurs particulieres "
                  << "\n (0 ou f ou fin) fin choix de grandeurs particulieres " << "\n reponse ?  ";
        const std::string rep = ReponseGid();
        if (MotFinGid(rep))
          fin = true;
        else if (rep == "to")
          retenu = dispo;
        else if (TypeQuelconque_enum_etendu::VerifExistence(rep))
        {
          const TypeQuelconque_enum_etendu id = TypeQuelconque_enum_etendu::RecupTypeQuelconque_enum_etendu(rep);
          if (const TypeQuelconque* q = ChercheGid(dispo, id))
          {
            if (ChercheGid(retenu, id) == nullptr)
              retenu.push_back(*q);
          }
          else
            std::cout << "\n erreur, grandeur non disponible !, recommencez ";
        }
      }
      catch (...)
      {
        fin = RattrapeGid("\n Erreur dans la lecture de grandeur particuliere !!, ");
      }
      if (!std::cin.good())
        fin = true;
    }
    TrieUniqueGid(retenu);
  }
}
