# Stand-in for SketchUp behind its Ruby Console, for tests. Runs every line it reads
# on standard input, as the console runs a line when its Return arrives, against a
# tiny Sketchup module that records what the statements did. Records go to the file
# named by the first argument (standard output without one), one per line:
#   line <hex>     every line run, as received
#   add <hex>      materials.add(name); any other arguments: inspect of their list
#   lookup <hex>   materials[name]
#   texture <hex>  material.texture = path
#   size <value>   material.texture.size = value (Ruby's inspect of the number)
#   face <hex>     entities.add_face(points): Ruby's inspect of the points
#   color <hex>    Sketchup::Color.new(arguments): inspect of the argument list
#   front <hex>    face.material = value, and back <hex> face.back_material = value:
#                  inspect of the value (a Color shows its argument list)
#   error <hex>    a line that raised (syntax error included)
# Strings are written as the hex of their bytes, so any name survives the record.

$record = ARGV[0] ? File.open(ARGV[0], "a") : $stdout
$record.sync = true

def record(kind, value)
  text = value.is_a?(String) ? value.b.unpack1("H*") : value.inspect
  $record.puts("#{kind} #{text}")
end

module Sketchup
  class Texture
    def size=(value)
      record("size", value)
    end
  end

  class Material
    def initialize(name)
      @name = name
    end

    def texture=(path)
      record("texture", path)
      @texture = Texture.new
    end

    def texture
      @texture
    end
  end

  class Materials
    # Takes any arguments, so that a call of add is recorded whatever it is given (the
    # start of a line cut short may call it with none).
    def add(*arguments)
      name = arguments.length == 1 && arguments[0].is_a?(String) ? arguments[0] : arguments.inspect
      record("add", name)
      Material.new(name)
    end

    def [](name)
      record("lookup", name)
      Material.new(name)
    end
  end

  class Color
    def initialize(*arguments)
      @arguments = arguments
      record("color", arguments.inspect)
    end

    def inspect
      @arguments.inspect
    end
  end

  class Face
    def material=(value)
      record("front", value.inspect)
    end

    def back_material=(value)
      record("back", value.inspect)
    end
  end

  class Entities
    def count
      0
    end

    def add_face(*points)
      record("face", points.inspect)
      Face.new
    end
  end

  class Model
    def materials
      @materials ||= Materials.new
    end

    def entities
      @entities ||= Entities.new
    end
  end

  def self.active_model
    @model ||= Model.new
  end
end

# One binding for the whole session, so that "model", "materials" and "material"
# set by one line are there for the next, as in the console.
console = binding
$stdin.each_line do |line|
  line = line.chomp
  record("line", line)
  begin
    eval(line, console)
  rescue Exception => e
    record("error", "#{e.class}: #{e.message}")
  end
end
