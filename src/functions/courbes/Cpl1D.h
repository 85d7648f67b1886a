#ifndef CPL1D_H
#define CPL1D_H

// Piecewise-linear curve written on the record that names it: "DdlP" x y ... "FdlP".

#include "functions/courbes/CourbePolyLineaire1D.h"

class Cpl1D : public CourbePolyLineaire1D
{
 public:
  // No point, kind CPL1D.
  explicit Cpl1D(std::string nom = "");
  Cpl1D(const Cpl1D& Co) = default;
  // From a curve of kind CPL1D or COURBEPOLYLINEAIRE_1_D; another kind stops.
  explicit Cpl1D(const Courbe1D& Co);
  ~Cpl1D() override;

  void LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc) override;
  void Info_commande_Courbes1D(UtilLecture& entreePrinc) override;
  void SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu) override;
};

#endif
