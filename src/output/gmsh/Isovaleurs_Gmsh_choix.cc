// Isovaleurs_Gmsh: console choice of the quantities to show (main menu, one menu per kind of
// quantity, frame of the tensors, format) and the default choices.

#include <algorithm>
#include <iostream>
#include <vector>

#include "elements/Element.h"
#include "enums/EnumElemTypeProblem.h"
#include "enums/EnumTypeCalcul.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "mesh/LesMaillages.h"
#include "output/gmsh/Isovaleurs_Gmsh.h"
#include "output/gmsh/Isovaleurs_Gmsh_vues_outils.h"

namespace {

const char* const kRedonnez = "\n redonnez une bonne valeur";
const char* const kFinProg = "\n ou taper fin_prog pour arreter le programme";

// Answer of a menu: an empty line, or the end of the input, gives the end word "f".
std::string Reponse() { return lect_return_defaut(false, "f"); }
bool MotFin(const std::string& r) { return r == "0" || r == "f" || r == "fin"; }
// True once the console has nothing more to give: a menu then ends.
bool FinEntree() { return !std::cin.good(); }

// A menu's handler of a caught exception: the stops pass on; any other failure prints the
// menu's message, and the menu goes on unless the input is over.
bool Rattrape(const std::string& message)
{
  RelanceSiSortie();
  std::cout << message;
  return FinEntree();
}

template <class T>
bool ContientChoix(const List_io<T>& li, const T& x)
{
  return std::find(li.begin(), li.end(), x) != li.end();
}

template <class T>
void TrieUniqueChoix(List_io<T>& li)
{
  li.sort();
  li.unique();
}

// The chosen typed quantity of identifier id in li, or null.
const TypeQuelconque* ChercheChoix(const List_io<TypeQuelconque>& li, const TypeQuelconque_enum_etendu& id)
{
  for (const TypeQuelconque& q : li)
    if (q.EnuTypeQuelconque() == id) return &q;
  return nullptr;
}

void AfficheNoms(const List_io<TypeQuelconque>& li)
{
  for (const TypeQuelconque& q : li) std::cout << q.EnuTypeQuelconque().NomPlein() << " ";
}

// "1" (the quantity only) or "2" (its components) for a vector quantity; the end of the
// input gives the quantity only.
std::string QuestionScalaire()
{
  for (;;)
  {
    try
    {
      std::cout << "\n voulez vous uniquement la grandeur scalaire (rep 1) ou toutes les composantes de la grandeur "
                   "(rep 2) ? \n"
                << "\n reponse ?  ";
      const std::string r = lect_chaine();
      if (r == "1" || r == "2") return r;
      if (r.empty() && FinEntree()) return "1";
      std::cout << "\n mauvais choix, recommencez";
    }
    catch (...)
    {
      if (Rattrape("\n Erreur dans le choix scalaire ou non !!, \n redonnez une bonne valeur")) return "1";
    }
  }
}

// Flag of a plain dof: false the value, true its variation from t=0; the end of the input
// gives the variation, as the defaults do.
bool QuestionVariation(const Ddl_enum_etendu& d)
{
  for (;;)
  {
    try
    {
      std::cout << "\n valeur du ddl" << d << " ou variation entre t=0 et t (rep 1 ou 0 ) ? \n"
                << "\n reponse ?  ";
      const std::string r = lect_chaine();
      if (r == "1") return false;
      if (r == "0") return true;
      if (r.empty() && FinEntree()) return true;
      std::cout << "\n mauvais choix, recommencez";
    }
    catch (...)
    {
      if (Rattrape("\n Erreur dans le choix de la variation ou non des ddl !!, \n redonnez une bonne valeur"))
        return true;
    }
  }
}

// New entries for the named dof d of an available list: itself, or its components when
// asked for a vector kind.
List_io<Ddl_enum_etendu> Entrees(const Ddl_enum_etendu& d, bool demander)
{
  List_io<Ddl_enum_etendu> nouveaux;
  const EnumTypeGrandeur genre = d.TypeDeGrandeur();
  const bool vecteur = genre == VECTEUR || genre == COORDONNEE || genre == COORDONNEEB || genre == COORDONNEEH;
  if (!demander || !vecteur || QuestionScalaire() == "1")
    nouveaux.push_back(d);
  else
  {
    const int premier = static_cast<int>(PremierDdlFamille(d.Enum()));
    for (int k = 0; k < ParaGlob::Dimension(); ++k) nouveaux.push_back(Ddl_enum_etendu(static_cast<Enum_ddl>(premier + k)));
  }
  return nouveaux;
}

}  // namespace

// ------------------------------------------------------------------ main menu

void Isovaleurs_Gmsh::ChoixOrdre()
{
  const bool fr = ParaGlob::Francais();
  std::cout << "\n ---- isovaleurs ---- ";
  for (;;)
  {
    try
    {
      if (fr)
        std::cout << "\n (0 ou f ou fin) fin modif" << "\n (1) ou (de) parametres par defaut: "
                  << "\n (2) ou (to) toutes les isovaleurs " << "\n (3) parametres generaux pour la sortie "
                  << "\n (4) ddl naturellement defini aux noeuds "
                  << "\n (5) grandeurs scalaires venant des pts integ "
                  << "\n (6) grandeurs tensoriel venant des pts integ "
                  << "\n (7) grandeurs particulieres venant des pts integ "
                  << "\n (8) choix de l'ancien format gmsh (faux par defaut) " << "\n (9) ddl etendu aux noeuds "
                  << "\n (10) grandeurs evoluees aux noeuds ";
      else
        std::cout << "\n (0 or f or fin) end " << "\n (1) or (de) default parameters: "
                  << "\n (2) or (to) all the isovalues (not a good idea) " << "\n (3) main parameters for the output "
                  << "\n (4) principal dof at the nodes " << "\n (5) scalar value from the integration points "
                  << "\n (6) tensorial values from the integration points "
                  << "\n (7) specific values from the integration points "
                  << "\n (8) new ou old output format (default new) " << "\n (9) extended dof at nodes "
                  << "\n (10) tensorial values at nodes ";
      std::cout << "\n \n reponse ? ";
      const std::string rep = Reponse();
      if (rep == "fin_prog") Sortie(1);
      if (MotFin(rep)) break;
      if (rep == "to" || rep == "2" || rep == "de" || rep == "1")
      {
        const std::string c = (rep == "to" || rep == "2") ? "to" : "de";
        ChoixIsovaleur_noeud(c);
        ChoixIsovaleur_ddl_etendu_noeud(c);
        ChoixIsovaleur_evoluee_noeud(c);
        ChoixIsovaleur_ddl_ptinteg(c);
        ChoixIsovaleur_tensorielle_ptinteg(c);
        ChoixIsovaleur_quelc_ptinteg(c);
        ParametresGeneraux(c);
        if (c == "de") ancien_format = false;
        continue;
      }
      switch (ChangeEntier(rep))
      {
        case 3: ParametresGeneraux(" "); break;
        case 4: ChoixIsovaleur_noeud(" "); break;
        case 5: ChoixIsovaleur_ddl_ptinteg(" "); break;
        case 6: ChoixIsovaleur_tensorielle_ptinteg(" "); break;
        case 7: ChoixIsovaleur_quelc_ptinteg(" "); break;
        case 8: ChoixFormat(); break;
        case 9: ChoixIsovaleur_ddl_etendu_noeud(" "); break;
        case 10: ChoixIsovaleur_evoluee_noeud(" "); break;
        default:
          std::cout << "\n Erreur on attendait un entier entre 3 et 10 !!, " << kRedonnez << kFinProg;
      }
    }
    catch (...)
    {
      if (Rattrape(std::string("\n Erreur on attendait un des mots cles proposés !!, ") + kRedonnez + kFinProg))
        break;
    }
  }
  OrdreVisu::ChoixOrdre();
  Sequence_de_fermeture();
}

void Isovaleurs_Gmsh::ChoixFormat()
{
  std::cout << "\n -- par defaut on utilise le nouveau format gmsh (version > = 2.5) ";
  for (;;)
  {
    std::cout << "\n (0 ou f ou fin) fin modif" << "\n (1) utilisation de l'ancien format  "
              << "\n (2) utilisation du nouveau format (valeur par defaut) " << "\n \n reponse ? ";
    const std::string rep = Reponse();
    if (MotFin(rep)) return;
    if (rep == "1")
      ancien_format = true;
    else if (rep == "2")
      ancien_format = false;
    else
      std::cout << "\n Erreur on attendait un entier entre 0 et 1 !!, " << kRedonnez;
  }
}

void Isovaleurs_Gmsh::ParametresGeneraux(const std::string&)
{
  const bool fr = ParaGlob::Francais();
  std::cout << (fr ? "\n -- parametres generaux pour la sortie des isovaleurs "
                   : "\n -- definition of the main parameters for the isovalues ");
  for (;;)
  {
    try
    {
      if (fr)
        std::cout << "\n (0 ou f ou fin) fin modif"
                  << "\n (1) sortie des tenseurs dans le repere absolu (par defaut) "
                  << "\n (2) sortie des tenseurs dans un repere ad hoc, qui depend du type d'element "
                  << "\n \n reponse ? ";
      else
        std::cout << "\n (0 or f or end) end of modif"
                  << "\n (1) output of the tensor componants in the global frame (default) "
                  << "\n (2) output of the tensor componants in a specific local frame, depending of the element "
                  << "\n \n answers ? ";
      const std::string rep = Reponse();
      if (MotFin(rep) || rep == "end") return;
      if (rep == "1")
        absolue = true;
      else if (rep == "2")
        absolue = false;
      else if (fr)
        std::cout << "\n Erreur on attendait un entier entre 0 et 1 ou 2!!, " << kRedonnez;
      else
        std::cout << "\n Error the answers is an int in the range of 0..2 !!, " << "\n try again ";
    }
    catch (...)
    {
      if (Rattrape(fr ? "\n Erreur on attendait un des mots cles proposés !!, \n redonnez une bonne valeur"
                        "\n ou taper fin_prog pour arreter le programme"
                      : "\n error, we expect one of the proposed keywords  !!, \n try again to give a right answer "
                        "\n or write 'f' in order to stop this menu "))
        return;
    }
  }
}

// ------------------------------------------------------------------ kinds of quantities

void Isovaleurs_Gmsh::ChoixIsovaleur_noeud(const std::string& choix)
{
  const int n = tabnoeud_type_ddl.Taille();
  if (choix == "to" || choix == "de")
  {
    tabnoeud_type_ddl_retenu = tabnoeud_type_ddl;
    choix_var_ddl.Change_taille(n);
    for (int m = 1; m <= n; ++m) choix_var_ddl(m) = List_io<bool>(tabnoeud_type_ddl_retenu(m).size(), true);
    return;
  }
  std::cout << "\n  choix d'isovaleur a visualiser ";
  if (tabnoeud_type_ddl_retenu.Taille() != n) tabnoeud_type_ddl_retenu.Change_taille(n);
  if (choix_var_ddl.Taille() != n) choix_var_ddl.Change_taille(n);
  for (int m = 1; m <= n; ++m)
  {
    const List_io<Ddl_enum_etendu>& dispo = tabnoeud_type_ddl(m);
    List_io<Ddl_enum_etendu>& retenu = tabnoeud_type_ddl_retenu(m);
    List_io<bool>& var = choix_var_ddl(m);
    for (bool fin = false; !fin;)
    {
      try
      {
        std::cout << "\n listes de type de ddl a visualiser " << "\n Maillage nb: " << m
                  << " liste des types de ddl disponibles " << "\n" << dispo;
        if (!retenu.empty())
          std::cout << "\n Maillage nb: " << m << " liste des types de ddl enregistres " << "\n" << retenu;
        std::cout << "\n donner le ddl a visulaliser " << "\n (to) tous les ddl " << "\n ou une liste de ddl "
                  << "\n (0 ou f ou fin) fin choix ddl " << "\n reponse ?  "
                  << "\n donnez la ou les grandeurs que vous voulez visualiser (rep grandeurs?)   "
                  << "\n ou toutes les grandeurs sans les reactions            (rep : to)         "
                  << "\n ou toutes les grandeurs                               (rep : tr)         "
                  << "\n effacer la liste actuelle                             (rep : ef)         "
                  << "\n                                       (pour terminer tapez : fin (ou f)) ";
        const std::string rep = Reponse();
        List_io<Ddl_enum_etendu> nouveaux;
        if (rep == "fin_prog") Sortie(1);
        if (MotFin(rep))
          fin = true;
        else if (rep == "to")
        {
          // the chosen reactions stay with their flags; every other available dof is new
          List_io<Ddl_enum_etendu> reactions;
          List_io<bool> var_reactions;
          auto iv = var.begin();
          for (const Ddl_enum_etendu& d : retenu)
          {
            const bool b = (iv != var.end()) ? *iv++ : false;
            if (d.Nom_vide() && Ddl_reaction(d.Enum()))
            {
              reactions.push_back(d);
              var_reactions.push_back(b);
            }
          }
          retenu = reactions;
          var = var_reactions;
          for (const Ddl_enum_etendu& d : dispo)
            if (!(d.Nom_vide() && Ddl_reaction(d.Enum()))) nouveaux.push_back(d);
        }
        else if (rep == "tr")
        {
          std::cout << "\n attention, si vous voulez une grandeur vectorielle ou tensorielle: ex: les vecteurs "
                       "reactions "
                    << "\n il faut refaire un passage en demandant cette grandeur spedifiquement ";
          retenu.clear();
          var.clear();
          nouveaux = dispo;
        }
        else if (rep == "ef")
        {
          retenu.clear();
          var.clear();
        }
        else if (Ddl_enum_etendu::VerifExistence(rep))
        {
          const Ddl_enum_etendu d(rep);
          if (Ddl_enum_etendu::Existe_dans_la_liste(dispo, d))
            nouveaux = Entrees(d, true);
          else
            std::cout << "\n ddl inexistant dans la liste proposee, recommencez";
        }
        // the new entries, then their flags in the same order
        for (const Ddl_enum_etendu& d : nouveaux)
        {
          retenu.push_back(d);
          var.push_back(d.Nom_vide() ? QuestionVariation(d) : false);
        }
        isogmsh::TrieAvecDrapeaux(retenu, var);
      }
      catch (...)
      {
        fin = Rattrape(std::string("\n Erreur dans la lecture de ddl !!, ") + kRedonnez + kFinProg);
      }
    }
  }
}

void Isovaleurs_Gmsh::ChoixIsovaleur_ddl_etendu_noeud(const std::string& choix)
{
  const int n = tabnoeud_type_ddlEtendu.Taille();
  if (choix == "to" || choix == "de")
  {
    tabnoeud_type_ddlEtendu_retenu = tabnoeud_type_ddlEtendu;
    tab_ddlEtendu_transfert_retenu = tab_ddlEtendu_transfert;
    return;
  }
  std::cout << "\n  choix d'isovaleur a visualiser ";
  if (tabnoeud_type_ddlEtendu_retenu.Taille() != n)
  {
    tabnoeud_type_ddlEtendu_retenu.Change_taille(n);
    tab_ddlEtendu_transfert_retenu.Change_taille(n);
  }
  if (tab_ddlEtendu_transfert.Taille() != n) tab_ddlEtendu_transfert.Change_taille(n);
  for (int m = 1; m <= n; ++m)
  {
    const List_io<Ddl_enum_etendu>& dispo = tabnoeud_type_ddlEtendu(m);
    List_io<Ddl_enum_etendu>& retenu = tabnoeud_type_ddlEtendu_retenu(m);
    List_io<Ddl_enum_etendu>& transfert = tab_ddlEtendu_transfert_retenu(m);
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
                  << "\n   fin                            (pour terminer tapez : fin (ou f ou 0)) " << "\n reponse ?  ";
        const std::string rep = Reponse();
        List_io<Ddl_enum_etendu> nouveaux;
        if (rep == "fin_prog") Sortie(1);
        if (MotFin(rep))
          fin = true;
        else if (rep == "to")
        {
          std::cout << "\n attention, si vous voulez une grandeur vectorielle ou tensorielle "
                    << "\n il faut refaire un passage en demandant cette grandeur specifiquement ";
          retenu = dispo;
          nouveaux = dispo;
        }
        else if (rep == "ef")
        {
          retenu.clear();
          transfert.clear();
        }
        else if (Ddl_enum_etendu::VerifExistence(rep))
        {
          const Ddl_enum_etendu d(rep);
          if (Ddl_enum_etendu::Existe_dans_la_liste(dispo, d))
          {
            nouveaux = Entrees(d, d.TypeDeGrandeur() != SCALAIRE);
            for (const Ddl_enum_etendu& e : nouveaux) retenu.push_back(e);
          }
          else
            std::cout << "\n ddl inexistant dans la liste proposee, recommencez";
        }
        for (const Ddl_enum_etendu& e : nouveaux)
          if (ContientChoix(tab_ddlEtendu_transfert(m), e)) transfert.push_back(e);
        TrieUniqueChoix(retenu);
        TrieUniqueChoix(transfert);
      }
      catch (...)
      {
        fin = Rattrape(std::string("\n Erreur dans la lecture de ddl !!, ") + kRedonnez + kFinProg);
      }
    }
  }
}

void Isovaleurs_Gmsh::ChoixIsovaleur_evoluee_noeud(const std::string& choix)
{
  const int n = tabnoeud_evoluee.Taille();
  if (choix == "to")
  {
    tabnoeud_evoluee_retenu = tabnoeud_evoluee;
    return;
  }
  if (tabnoeud_evoluee_retenu.Taille() != n) tabnoeud_evoluee_retenu.Change_taille(n);
  if (choix == "de")
  {
    for (int m = 1; m <= n; ++m) Defauts_evoluees(m, true);
    return;
  }
  std::cout << "\n  choix d'isovaleur (grandeurs evoluees) defini aux noeuds, a visualiser ";
  if (tab_evoluee_transfert.Taille() != n) tab_evoluee_transfert.Change_taille(n);
  if (tab_evoluee_transfert_retenu.Taille() != n) tab_evoluee_transfert_retenu.Change_taille(n);
  for (int m = 1; m <= n; ++m)
  {
    const List_io<TypeQuelconque>& dispo = tabnoeud_evoluee(m);
    List_io<TypeQuelconque>& retenu = tabnoeud_evoluee_retenu(m);
    if (dispo.empty() && listeVecGlobal.empty())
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
          AfficheNoms(retenu);
          std::cout << std::endl;
        }
        std::cout << "\n Maillage nb: " << m << " liste des types de grandeurs evoluees disponibles ";
        for (const TypeQuelconque& q : dispo) std::cout << "\n " << q.EnuTypeQuelconque().NomPlein();
        for (const TypeQuelconque& q : listeVecGlobal)
          if (!ContientChoix(dispo, q)) std::cout << "\n " << q.EnuTypeQuelconque().NomPlein();
        std::cout << "\n donner la grandeur a visualiser " << "\n (to) toutes les grandeurs "
                  << "\n (de) les grandeurs par defaut" << "\n (une liste de grandeurs evoluees) "
                  << "\n (ef)               pour effacer la liste "
                  << "\n (0 ou f ou fin)    fin choix grandeur tensorielle " << "\n reponse ?  ";
        const std::string rep = Reponse();
        if (rep == "fin_prog") Sortie(1);
        if (MotFin(rep))
          fin = true;
        else if (rep == "to")
        {
          retenu = dispo;
          for (const TypeQuelconque& q : listeVecGlobal)
          {
            retenu.push_back(q);
            listeVecGlobal_retenu.push_back(q);
          }
        }
        else if (rep == "ef")
        {
          retenu.clear();
          listeVecGlobal_retenu.clear();
        }
        else if (rep == "de")
          Defauts_evoluees(m, true);
        else if (TypeQuelconque_enum_etendu::VerifExistence(rep))
        {
          const TypeQuelconque_enum_etendu id = TypeQuelconque_enum_etendu::RecupTypeQuelconque_enum_etendu(rep);
          const TypeQuelconque* q = ChercheChoix(dispo, id);
          if (q != nullptr && ChercheChoix(retenu, id) == nullptr) retenu.push_back(*q);
          const TypeQuelconque* g = ChercheChoix(listeVecGlobal, id);
          if (g != nullptr)
          {
            if (ChercheChoix(retenu, id) == nullptr)
            {
              retenu.push_back(*g);
              listeVecGlobal_retenu.push_back(*g);
            }
            std::cout << "\n ---- attention, la grandeur suivante ne sera disponible qu'au fil du calcul ----"
                      << "\n " << id.NomPlein();
          }
          if (q == nullptr && g == nullptr) std::cout << "\n erreur, grandeur non disponible !, recommencez ";
        }
        TrieUniqueChoix(retenu);
        TrieUniqueChoix(listeVecGlobal);
        TrieUniqueChoix(listeVecGlobal_retenu);
      }
      catch (...)
      {
        fin = Rattrape(std::string("\n Erreur dans la lecture evolues !!, ") + kRedonnez + kFinProg);
      }
    }
    List_io<TypeQuelconque>& transfert = tab_evoluee_transfert_retenu(m);
    for (const TypeQuelconque& q : retenu)
      if (ContientChoix(tab_evoluee_transfert(m), q)) transfert.push_back(q);
    TrieUniqueChoix(transfert);
  }
}

void Isovaleurs_Gmsh::ChoixIsovaleur_ddl_ptinteg(const std::string& choix)
{
  const int n = tabelement_type_ddl.Taille();
  if (choix == "to")
  {
    tabelement_type_ddl_retenu = tabelement_type_ddl;
    return;
  }
  if (choix == "de") return;
  std::cout << "\n  choix d'isovaleur (grandeurs scalaires) venant des pts d'integ a visualiser ";
  if (tabelement_type_ddl_retenu.Taille() != n) tabelement_type_ddl_retenu.Change_taille(n);
  for (int m = 1; m <= n; ++m)
  {
    const List_io<Ddl_enum_etendu>& dispo = tabelement_type_ddl(m);
    List_io<Ddl_enum_etendu>& retenu = tabelement_type_ddl_retenu(m);
    if (dispo.empty()) continue;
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
        const std::string rep = Reponse();
        if (rep == "fin_prog") Sortie(1);
        if (MotFin(rep))
          fin = true;
        else if (rep == "to")
          retenu = dispo;
        else if (rep == "ef")
          retenu.clear();
        else if (rep == "ef1")
        {
          std::cout << "\n donnez le ddl ";
          const std::string nom = lect_chaine();
          // nothing to remove at the end of the input
          if (!(nom.empty() && FinEntree()))
          {
            if (Ddl_enum_etendu::VerifExistence(nom) && ContientChoix(retenu, Ddl_enum_etendu(nom)))
              retenu.remove(Ddl_enum_etendu(nom));
            else
              std::cout << "\n ddl inexistant dans la liste proposee, recommencez";
          }
        }
        else if (Ddl_enum_etendu::VerifExistence(rep))
        {
          const Ddl_enum_etendu d(rep);
          if (Ddl_enum_etendu::Existe_dans_la_liste(dispo, d))
            retenu.push_back(d);
          else
            std::cout << "\n ddl inexistant dans la liste proposee, recommencez";
        }
      }
      catch (...)
      {
        fin = Rattrape(std::string("\n Erreur dans la lecture de ddl !!, ") + kRedonnez + kFinProg);
      }
    }
    TrieUniqueChoix(retenu);
  }
}

void Isovaleurs_Gmsh::ChoixIsovaleur_tensorielle_ptinteg(const std::string& choix)
{
  const int n = tabelement_evoluee.Taille();
  if (choix == "to")
  {
    tabelement_evoluee_retenu = tabelement_evoluee;
    return;
  }
  if (tabelement_evoluee_retenu.Taille() != n) tabelement_evoluee_retenu.Change_taille(n);
  if (choix == "de")
  {
    for (int m = 1; m <= n; ++m) Defauts_evoluees(m, false);
    return;
  }
  std::cout << "\n  choix d'isovaleur (grandeurs evoluees) venant des pts d'integ a visualiser ";
  for (int m = 1; m <= n; ++m)
  {
    const List_io<TypeQuelconque>& dispo = tabelement_evoluee(m);
    List_io<TypeQuelconque>& retenu = tabelement_evoluee_retenu(m);
    if (dispo.empty()) continue;
    for (bool fin = false; !fin;)
    {
      try
      {
        std::cout << "\n (0 ou f ou fin) fin choix grandeurs tensorielles "
                  << "\n listes de type de grandeur tensorielles a visualiser ";
        if (!retenu.empty())
        {
          std::cout << "\n Maillage nb: " << m << "\n  liste des types de grandeurs enregistres:   ";
          AfficheNoms(retenu);
          std::cout << std::endl;
        }
        std::cout << "\n Maillage nb: " << m << " liste des types de grandeurs tensorielles disponibles ";
        for (const TypeQuelconque& q : dispo) std::cout << "\n " << q.EnuTypeQuelconque().NomPlein();
        std::cout << "\n donner la grandeur a visulaliser " << "\n (to) toutes les grandeurs "
                  << "\n (de) les grandeurs par defaut" << "\n (une liste de grandeurs tensorielles) "
                  << "\n (ef)               pour effacer la liste "
                  << "\n (0 ou f ou fin)    fin choix grandeur tensorielle " << "\n reponse ?  ";
        const std::string rep = Reponse();
        if (rep == "fin_prog") Sortie(1);
        if (MotFin(rep))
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
          if (const TypeQuelconque* q = ChercheChoix(dispo, id))
          {
            if (ChercheChoix(retenu, id) == nullptr) retenu.push_back(*q);
          }
          else
            std::cout << "\n erreur, grandeur non disponible !, recommencez ";
        }
      }
      catch (...)
      {
        fin = Rattrape(std::string("\n Erreur dans la lecture evolues !!, ") + kRedonnez + kFinProg);
      }
    }
    TrieUniqueChoix(retenu);
  }
}

void Isovaleurs_Gmsh::ChoixIsovaleur_quelc_ptinteg(const std::string& choix)
{
  const int n = tabelement_typeParti.Taille();
  if (choix == "to")
  {
    tabelement_typeParti_retenu = tabelement_typeParti;
    return;
  }
  if (choix == "de") return;
  std::cout << "\n  choix d'isovaleur venant des pts d'integ a visualiser (de type grandeurs particulieres) ";
  if (tabelement_typeParti_retenu.Taille() != n) tabelement_typeParti_retenu.Change_taille(n);
  for (int m = 1; m <= n; ++m)
  {
    const List_io<TypeQuelconque>& dispo = tabelement_typeParti(m);
    List_io<TypeQuelconque>& retenu = tabelement_typeParti_retenu(m);
    if (dispo.empty()) continue;
    for (bool fin = false; !fin;)
    {
      try
      {
        std::cout << "\n (0 ou f ou fin) fin choix grandeurs particulieres "
                  << "\n listes de type de grandeur particuliere a visualiser ";
        if (!retenu.empty())
        {
          std::cout << "\n Maillage nb: " << m << "\n  liste des types de grandeurs enregistres:   ";
          AfficheNoms(retenu);
          std::cout << std::endl;
        }
        std::cout << "\n Maillage nb: " << m << " liste des types de grandeur particuliere disponibles ";
        for (const TypeQuelconque& q : dispo) std::cout << "\n " << q.EnuTypeQuelconque().NomPlein();
        std::cout << "\n donner la grandeur particuliere a visualiser "
                  << "\n (to) tous les grandeurs particulieres " << "\n ou une liste de grandeurs particulieres "
                  << "\n (0 ou f ou fin) fin choix de grandeurs particulieres " << "\n reponse ?  ";
        const std::string rep = Reponse();
        if (rep == "fin_prog") Sortie(1);
        if (MotFin(rep))
          fin = true;
        else if (rep == "to")
          retenu = dispo;
        else if (TypeQuelconque_enum_etendu::VerifExistence(rep))
        {
          const TypeQuelconque_enum_etendu id = TypeQuelconque_enum_etendu::RecupTypeQuelconque_enum_etendu(rep);
          if (const TypeQuelconque* q = ChercheChoix(dispo, id))
          {
            if (ChercheChoix(retenu, id) == nullptr) retenu.push_back(*q);
          }
          else
            std::cout << "\n erreur, grandeur non disponible !, recommencez ";
        }
      }
      catch (...)
      {
        fin = Rattrape(std::string("\n Erreur dans la lecture de grandeur particuliere !!, ") + kRedonnez + kFinProg);
      }
    }
    TrieUniqueChoix(retenu);
  }
}

// ------------------------------------------------------------------ defaults

void Isovaleurs_Gmsh::Defauts_evoluees(int m, bool noeud)
{
  if (lesMail == nullptr || m > lesMail->NbMaillage() || lesMail->Nombre_element(m) == 0) return;
  const EnumElemTypeProblem pb = lesMail->Element_LesMaille(m, 1).Signature_element().id_problem;
  if (pb != MECA_SOLIDE_DEFORMABLE)
  {
    std::cout << (noeud ? "\n pour l'instant pas de parametre par defaut pour les noeuds !! "
                        : "\n pour l'instant pas de parametre par defaut pour les pt integ !! ")
              << "\n pour le type de problem : " << NomElemTypeProblem(pb) << "\n on continue sur le cas general ";
    return;
  }
  std::vector<EnumTypeQuelconque> ids =
      noeud ? std::vector<EnumTypeQuelconque>{FORCE_GENE_EXT, FORCE_GENE_INT, FORCE_GENE_TOT, RESIDU_GLOBAL}
            : std::vector<EnumTypeQuelconque>{CONTRAINTE_COURANTE, DEFORMATION_COURANTE};
  if (ParaGlob::param != nullptr && Evolution_temporelle_du_calcul(ParaGlob::param->TypeCalcul_maitre()) == DYNAMIQUE)
    ids.push_back(VITESSE_DEFORMATION_COURANTE);
  const List_io<TypeQuelconque>& dispo = noeud ? tabnoeud_evoluee(m) : tabelement_evoluee(m);
  List_io<TypeQuelconque>& retenu = noeud ? tabnoeud_evoluee_retenu(m) : tabelement_evoluee_retenu(m);
  for (EnumTypeQuelconque e : ids)
  {
    const TypeQuelconque_enum_etendu id(e);
    const TypeQuelconque* q = ChercheChoix(dispo, id);
    if (q != nullptr && ChercheChoix(retenu, id) == nullptr) retenu.push_back(*q);
  }
}
