// Iso-value order of the GiD output: the six choices of quantities, mesh by mesh, at the
// nodes and at the integration points.
#include <algorithm>
#include <iostream>

#include "enums/EnumTypeGrandeur.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "output/ChoixGrandeursIso.h"
#include "output/Gid/Isovaleurs_Gid.h"

namespace
{
using Choix = ChoixGrandeursIso;

// The flag question: true for a variation ("1"), false for a value ("0"); at the end of
// the input, the value.
bool QuestionVariationGid(const std::string& question)
{
  // The question comes back until the answer is 1 or 0, or until the input stream is no longer
  // good. Without the stream tests here and in the handler, an exhausted input would repeat the
  // question for ever.
  for (;;)
  {
    try
    {
      std::cout << question << "\n reponse ?  ";
      const std::string r = lect_chaine();
      // The answer is compared before the stream is tested, so a last "1" that also reaches the
      // end of the input still counts as a variation.
      if (r == "1")
        return true;
      if (r == "0" || !std::cin.good())
        return false;
      std::cout << "\n mauvais choix, recommencez";
    }
    catch (...)
    {
      // Comes before the message, so an exception that this call lets through leaves the function
      // without a new prompt.
      RelanceSiSortie();
      std::cout << "\n Erreur dans le choix de la variation ou non des ddl !!, " << Choix::kRedonnez;
      if (!std::cin.good())
        return false;
    }
  }
}
}  // namespace

// Fills two parallel tables, mesh by mesh: the dofs kept at the nodes and, at the same rank, the
// flag that selects their variation. The writing at the nodes walks both lists together, so an
// addition or removal in one must be mirrored in the other.
void Isovaleurs_Gid::ChoixIsovaleur_noeud(const std::string& mode)
{
  // The tables are resized only when the number of meshes has changed; otherwise earlier choices
  // stay in place and the dialogue starts from them.
  const int n = tabnoeud_type_ddl.Taille();
  if (tabnoeud_type_ddl_retenu.Taille() != n)
    tabnoeud_type_ddl_retenu.Change_taille(n);
  if (choix_var_ddl.Taille() != n)
    choix_var_ddl.Change_taille(n);
  // Both automatic modes keep all the proposed dofs here, whereas for the evolved quantities "de"
  // goes through a separate default.
  if (mode == "to" || mode == "de")
  {
    for (int m = 1; m <= n; ++m)
    {
      tabnoeud_type_ddl_retenu(m) = tabnoeud_type_ddl(m);
      // One true flag per kept dof, hence variations and not values: three dofs give three true
      // flags.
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
    // One dialogue per mesh. Answers accumulate in the kept list, and it is emptied only by "to",
    // "tr" and "ef".
    for (bool fin = false; !fin;)
    {
      try
      {
        Choix::MenuDdlNoeud(m, tabnoeud_type_ddl(m), retenu, "\n donner le ddl a visualiser ");
        const std::string rep = Choix::Reponse();
        if (Choix::MotFin(rep))
          fin = true;
        else if (rep == "to" || rep == "tr")
        {
          retenu.clear();
          var.clear();
          for (const Ddl_enum_etendu& d : tabnoeud_type_ddl(m))
          {
            // "to" leaves the reactions out; "tr" runs through the same loop and keeps them.
            if (rep == "to" && Ddl_reaction(d.Enum()))
              continue;
            retenu.push_back(d);
            // Asked dof by dof, so that the flag list grows by one for each dof just added.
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
          // A name can be a known dof and still be absent from this mesh; it is then refused and
          // the menu is shown again.
          if (!Choix::Contient(tabnoeud_type_ddl(m), d))
            std::cout << "\n ddl inexistant dans la liste proposee, recommencez";
          else
          {
            int nb = 1;
            if (Choix::EstVecteur(d.TypeDeGrandeur()))
            {
              // Naming one component selects the whole vector. In dimension 3, the second
              // component of a family that starts at p adds p, p+1 and p+2, which relies on
              // consecutive enum values within a family. The writing needs this full run to form a
              // vector group.
              const Enum_ddl premier = PremierDdlFamille(d.Enum());
              for (int j = 0; j < dim; ++j)
                retenu.push_back(Ddl_enum_etendu(static_cast<Enum_ddl>(premier + j), "-"));
              nb = dim;
            }
            else
              retenu.push_back(d);
            // A single question serves the whole vector, and its answer is repeated nb times to
            // keep the two lists the same length.
            const bool v = QuestionVariationGid("\n valeur du ddl ou variation entre t=0 et t (rep 1 ou 0 ) ? \n");
            for (int j = 0; j < nb; ++j)
              var.push_back(v);
          }
        }
      }
      catch (...)
      {
        fin = Choix::Rattrape(std::string("\n Erreur dans la lecture de ddl !!, ") + Choix::kRedonnez + Choix::kFinProg);
      }
      // An exhausted input ends the dialogue of this mesh with what has been chosen so far; the
      // meshes that follow end in the same way.
      if (!std::cin.good())
        fin = true;
    }
    // Both lists are handed over together because a dof and its flag are matched by rank alone.
    Choix::TrieAvecDrapeaux(retenu, var);
  }
}

// Same scheme as for the plain dofs, but without variation flags: the writing takes the current
// value for this list.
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
  std::cout << "\n  choix d'isovaleur a visualiser ";
  for (int m = 1; m <= n; ++m)
  {
    // A mesh with nothing to propose gets a message instead of a menu, and its kept list is left
    // as it is.
    if (tabnoeud_type_ddlEtendu(m).empty())
    {
      std::cout << "\n *** aucune grandeur a visualiser pour le maillage " << m << std::endl;
      continue;
    }
    Choix::DdlEtendusNoeud(m, tabnoeud_type_ddlEtendu(m), tabnoeud_type_ddlEtendu_retenu(m), nullptr, nullptr);
  }
}

// Here "to" copies the whole list while "de" hands each mesh to Defauts_evoluees, whose second
// argument is true for the nodes and false for the integration points.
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
    // The global quantities are proposed with those of the mesh, so the mesh is skipped only when
    // both lists are empty.
    if (tabnoeud_evoluee(m).empty() && list_grandeurs_globales.empty())
    {
      std::cout << "\n aucune grandeur  n'est definit, donc aucune proposition ";
      continue;
    }
    // The lambda gives the dialogue the same defaults as the "de" mode; it holds m by value, so it
    // stays tied to the mesh being treated.
    Choix::Grandeurs(Choix::kEvolueesNoeud, m, tabnoeud_evoluee(m), list_grandeurs_globales,
                     tabnoeud_evoluee_retenue(m), nullptr, [this, m] { Defauts_evoluees(m, true); });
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
  // No default selection exists for these scalars: beyond the resizing above, the kept lists are
  // not touched.
  if (mode == "de")
    return;
  std::cout << "\n  choix d'isovaleur (grandeurs scalaires) aux pt d'integ a visualiser ";
  for (int m = 1; m <= n; ++m)
    if (!tabelement_type_ddl(m).empty())
      Choix::DdlPtInteg(m, tabelement_type_ddl(m), tabelement_type_ddl_retenu(m));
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
  // No global quantity is proposed at the integration points; the empty list only fills that
  // argument of the common dialogue.
  const List_io<TypeQuelconque> aucune;
  for (int m = 1; m <= n; ++m)
    if (!tabelement_evoluee(m).empty())
      Choix::Grandeurs(Choix::kTensoriellesPtInteg, m, tabelement_evoluee(m), aucune, tabelement_evoluee_retenue(m),
                       nullptr, [this, m] { Defauts_evoluees(m, false); });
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
  // The texts of the dialogue do not depend on the mesh, so they are prepared once and reused in
  // the loop.
  const ChoixGrandeursIso::Dialogue d = Choix::ParticulieresPtInteg(
      "\n donner la grandeur particuliere a visulaliser "
      "\n (to) tous les grandeurs particulieres \n ou une liste de grandeurs particulieres "
      "\n (0 ou f ou fin) fin choix de grandeurs particulieres \n reponse ?  ");
  const List_io<TypeQuelconque> aucune;
  for (int m = 1; m <= n; ++m)
    if (!tabelement_particulier(m).empty())
      Choix::Grandeurs(d, m, tabelement_particulier(m), aucune, tabelement_particulier_retenu(m), nullptr, nullptr);
}
