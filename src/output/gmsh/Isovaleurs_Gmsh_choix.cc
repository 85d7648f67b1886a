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
#include "output/ChoixGrandeursIso.h"
#include "output/gmsh/Isovaleurs_Gmsh.h"

namespace {

using Choix = ChoixGrandeursIso;
const char* const kRedonnez = ChoixGrandeursIso::kRedonnez;
const char* const kFinProg = ChoixGrandeursIso::kFinProg;

// Answer of a menu that does not stop on "fin_prog".
std::string Reponse() { return Choix::Reponse(false); }
// True once the console has nothing more to give: a menu then ends.
bool FinEntree() { return !std::cin.good(); }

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
      if (Choix::Rattrape("\n Erreur dans le choix de la variation ou non des ddl !!, \n redonnez une bonne valeur"))
        return true;
    }
  }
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
      const std::string rep = Choix::Reponse();
      if (Choix::MotFin(rep)) break;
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
      if (Choix::Rattrape(std::string("\n Erreur on attendait un des mots cles proposés !!, ") + kRedonnez + kFinProg))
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
    if (Choix::MotFin(rep)) return;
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
      if (Choix::MotFin(rep) || rep == "end") return;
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
      if (Choix::Rattrape(fr ? "\n Erreur on attendait un des mots cles proposés !!, \n redonnez une bonne valeur"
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
        Choix::MenuDdlNoeud(m, dispo, retenu, "\n donner le ddl a visulaliser ");
        const std::string rep = Choix::Reponse();
        List_io<Ddl_enum_etendu> nouveaux;
        if (Choix::MotFin(rep))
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
            nouveaux = Choix::Entrees(d, true);
          else
            std::cout << "\n ddl inexistant dans la liste proposee, recommencez";
        }
        // the new entries, then their flags in the same order
        for (const Ddl_enum_etendu& d : nouveaux)
        {
          retenu.push_back(d);
          var.push_back(d.Nom_vide() ? QuestionVariation(d) : false);
        }
        Choix::TrieAvecDrapeaux(retenu, var);
      }
      catch (...)
      {
        fin = Choix::Rattrape(std::string("\n Erreur dans la lecture de ddl !!, ") + kRedonnez + kFinProg);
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
    Choix::DdlEtendusNoeud(
        m, dispo, retenu,
        [&](const List_io<Ddl_enum_etendu>& nouveaux) {
          for (const Ddl_enum_etendu& e : nouveaux)
            if (Choix::Contient(tab_ddlEtendu_transfert(m), e)) transfert.push_back(e);
          Choix::TrieUnique(transfert);
        },
        [&] { transfert.clear(); });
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
    const List_io<TypeQuelconque>& retenu = tabnoeud_evoluee_retenu(m);
    if (tabnoeud_evoluee(m).empty() && listeVecGlobal.empty())
    {
      std::cout << "\n aucune grandeur  n'est definit, donc aucune proposition ";
      continue;
    }
    Choix::Grandeurs(Choix::kEvolueesNoeud, m, tabnoeud_evoluee(m), listeVecGlobal, tabnoeud_evoluee_retenu(m),
                     &listeVecGlobal_retenu, [this, m] { Defauts_evoluees(m, true); });
    List_io<TypeQuelconque>& transfert = tab_evoluee_transfert_retenu(m);
    for (const TypeQuelconque& q : retenu)
      if (Choix::Contient(tab_evoluee_transfert(m), q)) transfert.push_back(q);
    Choix::TrieUnique(transfert);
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
    if (!tabelement_type_ddl(m).empty()) Choix::DdlPtInteg(m, tabelement_type_ddl(m), tabelement_type_ddl_retenu(m));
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
  const List_io<TypeQuelconque> aucune;
  for (int m = 1; m <= n; ++m)
    if (!tabelement_evoluee(m).empty())
      Choix::Grandeurs(Choix::kTensoriellesPtInteg, m, tabelement_evoluee(m), aucune, tabelement_evoluee_retenu(m),
                       nullptr, [this, m] { Defauts_evoluees(m, false); });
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
  const ChoixGrandeursIso::Dialogue d = Choix::ParticulieresPtInteg(
      "\n donner la grandeur particuliere a visualiser "
      "\n (to) tous les grandeurs particulieres \n ou une liste de grandeurs particulieres "
      "\n (0 ou f ou fin) fin choix de grandeurs particulieres \n reponse ?  ");
  const List_io<TypeQuelconque> aucune;
  for (int m = 1; m <= n; ++m)
    if (!tabelement_typeParti(m).empty())
      Choix::Grandeurs(d, m, tabelement_typeParti(m), aucune, tabelement_typeParti_retenu(m), nullptr, nullptr);
}

// ------------------------------------------------------------------ defaults

void Isovaleurs_Gmsh::Defauts_evoluees(int m, bool noeud)
{
  if (noeud)
    Choix::Defauts_evoluees(lesMail, m, true, tabnoeud_evoluee(m), tabnoeud_evoluee_retenu(m));
  else
    Choix::Defauts_evoluees(lesMail, m, false, tabelement_evoluee(m), tabelement_evoluee_retenu(m));
}
